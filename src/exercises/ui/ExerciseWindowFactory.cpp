/*
 * Maps each drill type to a function that builds its window. The constructor registers the five
 * whole-number drills through setCreator, the same entry that later registrations use. Both create
 * and canCreate read that one map.
 */
#include "ExerciseWindowFactory.h"

#include "AddWindow.h"
#include "DivideWindow.h"
#include "MixedWindow.h"
#include "MultiplyWindow.h"
#include "SubtractWindow.h"

namespace {

// The form is built without a parent, so the caller has to take ownership.
template <typename Form> ExerciseWindowFactory::Creator creatorOf() {
    return [](ExerciseHost& host, RoundControl& round) -> QWidget* { return new Form(host, round); };
}

} // namespace

ExerciseWindowFactory::ExerciseWindowFactory() {
    setCreator(ExerciseType::Add, creatorOf<AddWindow>());
    setCreator(ExerciseType::Subtract, creatorOf<SubtractWindow>());
    setCreator(ExerciseType::Multiply, creatorOf<MultiplyWindow>());
    setCreator(ExerciseType::Divide, creatorOf<DivideWindow>());
    setCreator(ExerciseType::Mixed, creatorOf<MixedWindow>());
}

// A second registration for the same type replaces the first.
void ExerciseWindowFactory::setCreator(ExerciseType type, Creator creator) {
    m_creators[type] = std::move(creator);
}

// An empty creator counts as no window, so create never calls an empty function.
bool ExerciseWindowFactory::canCreate(ExerciseType type) const {
    const auto found = m_creators.find(type);
    return found != m_creators.end() && found->second;
}

QWidget* ExerciseWindowFactory::create(ExerciseType type, ExerciseHost& host, RoundControl& round) const {
    return canCreate(type) ? m_creators.at(type)(host, round) : nullptr;
}
