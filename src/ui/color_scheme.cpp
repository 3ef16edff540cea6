/*
 * Holds the colour palettes as one constant table and picks a palette by flavor and brightness.
 * Each palette lists 24 colours by position, and since they all have the same type, a swapped or
 * shifted entry would compile and simply colour the wrong role. Values are written as alpha, red,
 * green, blue, and fromRgba keeps the alpha: the 22nd colour of the dark emerald and orange
 * palettes has alpha 0x4D, 77 of 255 or about 30 %, over the same red, green and blue as the 21st.
 * The other colours are opaque.
 */
#include "ui/color_scheme.h"

#include <array>

namespace orvane::ui {
namespace {

// Palettes in flavor order, each light then dark; roles in the order of ColorScheme.
const std::array<ColorScheme, 6> kSchemes{{
    // emerald light
    {QColor::fromRgba(0xFF0E7A4A), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFA9F2CE),
     QColor::fromRgba(0xFF00301C), QColor::fromRgba(0xFF3B7A62), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFC7EFDC), QColor::fromRgba(0xFF05271A), QColor::fromRgba(0xFF5C6B18),
     QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFBA1A1A), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFF2F8F4), QColor::fromRgba(0xFF121915), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFE7F1EA),
     QColor::fromRgba(0xFFDBE7DF), QColor::fromRgba(0xFF414A44), QColor::fromRgba(0xFF718077),
     QColor::fromRgba(0xFFC5D3CB), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF000000)},
    // emerald dark
    {QColor::fromRgba(0xFF3DDC84), QColor::fromRgba(0xFF04180F), QColor::fromRgba(0xFF11512F),
     QColor::fromRgba(0xFF5BE79B), QColor::fromRgba(0xFF8FE6BE), QColor::fromRgba(0xFF0B3B27),
     QColor::fromRgba(0xFF0B3B27), QColor::fromRgba(0xFF8FE6BE), QColor::fromRgba(0xFFD3E86B),
     QColor::fromRgba(0xFF232B08), QColor::fromRgba(0xFFFF9A93), QColor::fromRgba(0xFF4A1512),
     QColor::fromRgba(0xFF101312), QColor::fromRgba(0xFFE4EAE6), QColor::fromRgba(0xFF090B0A),
     QColor::fromRgba(0xFF161A18), QColor::fromRgba(0xFF1B201D), QColor::fromRgba(0xFF262C28),
     QColor::fromRgba(0xFF333A35), QColor::fromRgba(0xFFBFC9C3), QColor::fromRgba(0xFF414A44),
     QColor::fromRgba(0x4D414A44), QColor::fromRgba(0xFF121212), QColor::fromRgba(0xFFFFFFFF)},
    // orange light
    {QColor::fromRgba(0xFFB5620B), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFFFDCBE),
     QColor::fromRgba(0xFF3A1D00), QColor::fromRgba(0xFF8F4C36), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFFFDBCF), QColor::fromRgba(0xFF3A0E00), QColor::fromRgba(0xFF6E5D14),
     QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFBA1A1A), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFFBF3EA), QColor::fromRgba(0xFF1F1B16), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFFDF6EE), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFF3E9DD),
     QColor::fromRgba(0xFFEADFD0), QColor::fromRgba(0xFF4F4539), QColor::fromRgba(0xFF837567),
     QColor::fromRgba(0xFFD6C7B6), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF000000)},
    // orange dark
    {QColor::fromRgba(0xFFE8963E), QColor::fromRgba(0xFF3A2410), QColor::fromRgba(0xFF5C3A15),
     QColor::fromRgba(0xFFFFD9A8), QColor::fromRgba(0xFFF1B7A0), QColor::fromRgba(0xFF4A2314),
     QColor::fromRgba(0xFF4A2314), QColor::fromRgba(0xFFF1B7A0), QColor::fromRgba(0xFFF0C94B),
     QColor::fromRgba(0xFF3A2E08), QColor::fromRgba(0xFFFFB4AB), QColor::fromRgba(0xFF561E19),
     QColor::fromRgba(0xFF17130F), QColor::fromRgba(0xFFEFE6DC), QColor::fromRgba(0xFF100D0A),
     QColor::fromRgba(0xFF1C1712), QColor::fromRgba(0xFF221C16), QColor::fromRgba(0xFF2C251D),
     QColor::fromRgba(0xFF3A3128), QColor::fromRgba(0xFFD3C6B8), QColor::fromRgba(0xFF5A4E40),
     QColor::fromRgba(0x4D5A4E40), QColor::fromRgba(0xFF121212), QColor::fromRgba(0xFFFFFFFF)},
    // highContrast light
    {QColor::fromRgba(0xFF111111), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFE0E0E0),
     QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFF0033CC), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFD6E0FF), QColor::fromRgba(0xFF001A66), QColor::fromRgba(0xFF6A0080),
     QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFB00020), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFF2F2F2), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFFEAEAEA),
     QColor::fromRgba(0xFFDCDCDC), QColor::fromRgba(0xFF1A1A1A), QColor::fromRgba(0xFF000000),
     QColor::fromRgba(0xFF666666), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF000000)},
    // highContrast dark
    {QColor::fromRgba(0xFFFFE500), QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFF333300),
     QColor::fromRgba(0xFFFFF176), QColor::fromRgba(0xFF00E0FF), QColor::fromRgba(0xFF000000),
     QColor::fromRgba(0xFF00343D), QColor::fromRgba(0xFF00E0FF), QColor::fromRgba(0xFFFFE500),
     QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFFFF6B6B), QColor::fromRgba(0xFF000000),
     QColor::fromRgba(0xFF000000), QColor::fromRgba(0xFFFFFFFF), QColor::fromRgba(0xFF000000),
     QColor::fromRgba(0xFF0A0A0A), QColor::fromRgba(0xFF141414), QColor::fromRgba(0xFF1F1F1F),
     QColor::fromRgba(0xFF2A2A2A), QColor::fromRgba(0xFFE6E6E6), QColor::fromRgba(0xFFFFFFFF),
     QColor::fromRgba(0xFFB0B0B0), QColor::fromRgba(0xFF121212), QColor::fromRgba(0xFFFFFFFF)},
}};

}  // namespace

// Finds the palette by arithmetic: two entries per flavor, light at the even index and dark right
// after it. Flavor value 1 with dark gives 1 * 2 + 1 = 3, the orange dark palette; value 2 with
// light gives 4, high contrast light. This needs the flavor values to run 0, 1, 2 in the order of
// the table, because operator[] does not check the index. A new flavor therefore needs its light
// and dark palettes at the matching place and a larger array size. The result is a copy, so
// changing it leaves the table as it is.
ColorScheme schemeFor(AppThemeFlavor flavor, Brightness brightness) {
  return kSchemes[static_cast<std::size_t>(flavor) * 2 + (brightness == Brightness::dark ? 1 : 0)];
}

}  // namespace orvane::ui
