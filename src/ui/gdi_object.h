#pragma once

#include <windows.h>

#include "system/owned.h"

// A font, bitmap or brush of the program's own, freed when its holder goes.
template <class THandle>
using TGdiObject = TOwned<THandle, DeleteObject>;
