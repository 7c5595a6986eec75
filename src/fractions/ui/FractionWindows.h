#pragma once

class ExerciseWindowFactory;

// Lets the launcher open the five fraction windows for exercise types 6 to 10.
void registerFractionWindows(ExerciseWindowFactory& factory);
