#pragma once

// The colours a drill shows: the answer box's judgement, the percentage gauge and the player
// colours. The window maps them to its own colour type.
enum class DrillColour {
    Neutral, // the platform's window background of an edit box
    Green,   // (0, 128, 0)
    Red,     // (255, 0, 0)
    Yellow,  // (255, 255, 0)
    Blue,    // (0, 0, 255)
};

struct Rgb {
    int red;
    int green;
    int blue;
};

// The exact shade of every colour but Neutral, which belongs to the platform.
constexpr Rgb rgbOf(DrillColour colour) {
    switch (colour) {
    case DrillColour::Green:
        return {0, 128, 0};
    case DrillColour::Red:
        return {255, 0, 0};
    case DrillColour::Yellow:
        return {255, 255, 0};
    case DrillColour::Blue:
        return {0, 0, 255};
    case DrillColour::Neutral:
        break;
    }
    return {255, 255, 255};
}

// The text colour that stays readable on a drill colour (a contrast of at least 4.5 to 1): white on
// the dark green and the blue, black on the others.
constexpr Rgb readableTextOn(DrillColour background) {
    if (background == DrillColour::Green || background == DrillColour::Blue)
        return {255, 255, 255};
    return {0, 0, 0};
}

// The red of "FINISHED!" and of the rank, dark enough to read on the light window and rank
// backgrounds.
constexpr Rgb AlertText{176, 0, 0};
