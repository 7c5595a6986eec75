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
    factory.setCreator(6, creatorOf<TFractAddForm>());
    factory.setCreator(7, creatorOf<TFractSubtractForm>());
    factory.setCreator(8, creatorOf<TFractMultiplyForm>());
    factory.setCreator(9, creatorOf<TFractDivideForm>());
    factory.setCreator(10, creatorOf<TFractMixForm>());
}
