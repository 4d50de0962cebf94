#pragma once

#include <QColor>
#include <QPalette>

class QPushButton;

namespace cambist {

// The contrast of two colours as the web's accessibility guidelines
// measure it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast a key's text keeps against its face: the guidelines'
// 4.5 : 1 for text.
inline constexpr double kKeyTextContrast = 4.5;

// The lightest colour the style paints a key of colour face with: the
// contrast is measured there.
QColor shadedFace(const QColor& face);

// background, darkened or lightened (away from text) just enough that text
// on its shaded face reads at kKeyTextContrast.
QColor readableBackground(const QColor& background, const QColor& text);

// A key's palette from the application's: digits on the field colour,
// the accent (equals, a mode key that is on) on the selection colour; the
// face always readable behind its text.
enum class KeyFace { Operator, Digit, Accent };
QPalette keyPalette(const QPalette& application, KeyFace face);

// A dark palette as a dark desktop theme gives the application: what the
// contrast test and cambist-screenshot --dark try the keys against.
QPalette darkDesktopPalette();

}  // namespace cambist
