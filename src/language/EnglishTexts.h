#pragma once

#include "TextSet.h"

// The built-in English interface texts.
TextSet englishTexts();
