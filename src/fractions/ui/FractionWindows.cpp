/*
 * Links each fraction exercise type to a function that creates its window, so that the factory can
 * open the windows without knowing their classes.
 */
#include "FractionWindows.h"

#include "FractionAddWindow.h"
#include "FractionDivideWindow.h"
#include "FractionMixedWindow.h"
#include "FractionMultiplyWindow.h"
#include "FractionSubtractWindow.h"
#include "exercises/ui/ExerciseWindowFactory.h"

namespace {

// The lambda captures nothing, so it depends on no object that could expire before it is called.
// The window is created without a parent; whoever calls the creator has to take care of its
// lifetime.
template <typename Form> ExerciseWindowFactory::Creator creatorOf() {
    return [](ExerciseHost& host, RoundControl& round) -> QWidget* { return new Form(host, round); };
}

} // namespace

void registerFractionWindows(ExerciseWindowFactory& factory) {
    factory.setCreator(ExerciseType::FractAdd, creatorOf<FractionAddWindow>());
    factory.setCreator(ExerciseType::FractSubtract, creatorOf<FractionSubtractWindow>());
    factory.setCreator(ExerciseType::FractMultiply, creatorOf<FractionMultiplyWindow>());
    factory.setCreator(ExerciseType::FractDivide, creatorOf<FractionDivideWindow>());
    factory.setCreator(ExerciseType::FractMixed, creatorOf<FractionMixedWindow>());
}
