#include "ExerciseWindowFactory.h"

#include "TAddForm.h"
#include "TDivideForm.h"
#include "TMixForm.h"
#include "TMultiplyForm.h"
#include "TSubtractForm.h"

namespace {

template <typename Form> ExerciseWindowFactory::Creator creatorOf() {
    return [](ExerciseHost& host, RoundControl& round) -> QWidget* { return new Form(host, round); };
}

} // namespace

ExerciseWindowFactory::ExerciseWindowFactory() {
    setCreator(ExerciseType::Add, creatorOf<TAddForm>());
    setCreator(ExerciseType::Subtract, creatorOf<TSubtractForm>());
    setCreator(ExerciseType::Multiply, creatorOf<TMultiplyForm>());
    setCreator(ExerciseType::Divide, creatorOf<TDivideForm>());
    setCreator(ExerciseType::Mixed, creatorOf<TMixForm>());
}

void ExerciseWindowFactory::setCreator(ExerciseType type, Creator creator) {
    m_creators[type] = std::move(creator);
}

bool ExerciseWindowFactory::canCreate(ExerciseType type) const {
    const auto found = m_creators.find(type);
    return found != m_creators.end() && found->second;
}

QWidget* ExerciseWindowFactory::create(ExerciseType type, ExerciseHost& host, RoundControl& round) const {
    return canCreate(type) ? m_creators.at(type)(host, round) : nullptr;
}
