#pragma once

#include <QWidget>
#include <array>
#include <functional>

class ExerciseHost;
class RoundControl;

// Creates the exercise window of one player for an exercise type 1 to 10. The whole-number drills
// 1 to 5 are built in; the fraction drills 6 to 10 are added with setCreator. A created window
// implements ExerciseWindow and has run its creation (the name prompt included).
class ExerciseWindowFactory {
public:
    using Creator = std::function<QWidget*(ExerciseHost& host, RoundControl& round)>;

    ExerciseWindowFactory();

    void setCreator(int exerciseType, Creator creator);
    bool canCreate(int exerciseType) const;
    // The new window, without parent; nullptr for a type that has no window.
    QWidget* create(int exerciseType, ExerciseHost& host, RoundControl& round) const;

private:
    std::array<Creator, 10> m_creators;
};
