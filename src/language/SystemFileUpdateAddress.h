#pragma once

#include <QStringView>

// The vendor's download page for an update of the network redirector. The built-in sets append it
// to the text of txtSystemFileUpdate; it lives here, apart from the translated texts, so that a
// release changes it in one place.
inline constexpr QStringView SystemFileUpdateAddress = u"https://quentara.example/update";
