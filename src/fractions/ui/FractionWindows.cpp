#include "FractionWindows.h"

#include "TFractAddForm.h"
#include "TFractDivideForm.h"
#include "TFractMixForm.h"
#include "TFractMultiplyForm.h"
#include "TFractSubtractForm.h"
#include "exercises/ui/ExerciseWindowFactory.h"

namespace {

template <typename Form> ExerciseWindowFactory::Creator creatorOf() {
    return [](ExerciseHost& host, RoundControl& round) -> QWidget* { return new Form(host, round); };
}

} // namespace

void registerFractionWindows(ExerciseWindowFactory& factory) {
    factory.setCreator(ExerciseType::FractAdd, creatorOf<TFractAddForm>());
    factory.setCreator(ExerciseType::FractSubtract, creatorOf<TFractSubtractForm>());
    factory.setCreator(ExerciseType::FractMultiply, creatorOf<TFractMultiplyForm>());
    factory.setCreator(ExerciseType::FractDivide, creatorOf<TFractDivideForm>());
    factory.setCreator(ExerciseType::FractMixed, creatorOf<TFractMixForm>());
}
