#pragma once

#include "exercises/ExerciseTypes.h"

#include <QWidget>
#include <functional>
#include <map>

class ExerciseHost;
class RoundControl;

// Creates the exercise window of one player for a drill. The whole-number drills are built in; the
// fraction drills are added with setCreator. A created window implements ExerciseWindow and has
// run its creation (the name prompt included).
class ExerciseWindowFactory {
public:
    using Creator = std::function<QWidget*(ExerciseHost& host, RoundControl& round)>;

    ExerciseWindowFactory();

    void setCreator(ExerciseType type, Creator creator);
    bool canCreate(ExerciseType type) const;
    // The new window, without parent; nullptr for a drill that has no window.
    QWidget* create(ExerciseType type, ExerciseHost& host, RoundControl& round) const;

private:
    std::map<ExerciseType, Creator> m_creators;
};
