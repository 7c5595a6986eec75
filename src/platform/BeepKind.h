#pragma once

// The three alert sounds of the program; each is a short sound of its own.
enum class BeepKind { Error, Question, Default };
