/*
 * Holds what differs between the five whole-number drills in one table and finds a drill in it by
 * its exercise type. Caption and exercise name come from the exercise type table, so only the
 * operation word and the task generator are chosen here.
 */
#include "DrillVariant.h"

#include <array>

namespace {

DrillVariant variant(ExerciseType type, std::optional<Slot> operationWord, TaskGenerator generate) {
    const ExerciseTypeInfo& info = exerciseTypeInfo(type);
    return DrillVariant{type, operationWord, info.caption, QString::fromLatin1(info.exerciseName), generate};
}

const std::array<DrillVariant, 5>& variants() {
    // Built on the first call and constant from then on, so the pointers that wholeNumberDrill()
    // returns into it stay valid while the program runs.
    static const std::array<DrillVariant, 5> table{{
        variant(ExerciseType::Add, Slot::txtPlus, &TaskGenerators::add),
        variant(ExerciseType::Subtract, Slot::txtMinus, &TaskGenerators::subtract),
        variant(ExerciseType::Multiply, Slot::txtMultiplied, &TaskGenerators::multiply),
        variant(ExerciseType::Divide, Slot::txtDivided, &TaskGenerators::divide),
        variant(ExerciseType::Mixed, std::nullopt, &TaskGenerators::mixed),
    }};
    return table;
}

} // namespace

QString DrillVariant::initialOperationWord(const TextSlots& texts) const {
    return operationWord ? texts.text(*operationWord) : QStringLiteral("- ? -");
}

const DrillVariant* wholeNumberDrill(ExerciseType type) {
    for (const DrillVariant& variant : variants())
        if (variant.exerciseType == type)
            return &variant;
    return nullptr;
}

const DrillVariant& reviewDrill() {
    // Built without variant(), which would give it the caption and exercise name of the mixed
    // drill, and kept out of the table, so a lookup of Mixed still finds the mixed drill.
    static const DrillVariant review{ExerciseType::Mixed, std::nullopt, Slot::txtWeakFacts,
                                     QString::fromLatin1(ReviewExerciseName), &TaskGenerators::mixed};
    return review;
}
