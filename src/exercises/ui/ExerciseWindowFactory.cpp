#include "ExerciseWindowFactory.h"

#include "TAddForm.h"
#include "TDivideForm.h"
#include "TMixForm.h"
#include "TMultiplyForm.h"
#include "TSubtractForm.h"
#include "exercises/ExerciseTypes.h"

namespace {

template <typename Form> ExerciseWindowFactory::Creator creatorOf() {
    return [](ExerciseHost& host, RoundControl& round) -> QWidget* { return new Form(host, round); };
}

size_t indexOf(int exerciseType) {
    return static_cast<size_t>(exerciseType - FirstExerciseType);
}

bool valid(int exerciseType) {
    return exerciseType >= FirstExerciseType && exerciseType <= LastExerciseType;
}

} // namespace

ExerciseWindowFactory::ExerciseWindowFactory() {
    setCreator(1, creatorOf<TAddForm>());
    setCreator(2, creatorOf<TSubtractForm>());
    setCreator(3, creatorOf<TMultiplyForm>());
    setCreator(4, creatorOf<TDivideForm>());
    setCreator(5, creatorOf<TMixForm>());
}

void ExerciseWindowFactory::setCreator(int exerciseType, Creator creator) {
    if (valid(exerciseType))
        m_creators[indexOf(exerciseType)] = std::move(creator);
}

bool ExerciseWindowFactory::canCreate(int exerciseType) const {
    return valid(exerciseType) && m_creators[indexOf(exerciseType)];
}

QWidget* ExerciseWindowFactory::create(int exerciseType, ExerciseHost& host, RoundControl& round) const {
    return canCreate(exerciseType) ? m_creators[indexOf(exerciseType)](host, round) : nullptr;
}
