// The window's texts in the user's language: Qt's own (standard buttons) and
// Cambist's, compiled from translations/*.ts into the program's resources.
// Numbers are not translated: they keep the decimal point everywhere.
#pragma once

#include <QLocale>
#include <QString>

#include "Phrase.h"

class QCoreApplication;

namespace cambist {

// Installs the translators for locale; a language with no translation
// leaves the English texts. Answers whether Cambist's own was found.
bool installTranslations(QCoreApplication& application, const QLocale& locale = QLocale());

// A text of core's (a tape line, what a screen reader hears) in the user's
// language, its numbers as they are.
QString translated(const Phrase& phrase);

// A number text as the calculator reads it: digits of any script ("٤٫٥",
// "４５") as ASCII digits, and the Arabic decimal separator as the point,
// so that what a window copies under such a locale pastes back.
QString withAsciiDigits(const QString& text);

// text with the decimal point of each number (a point between digits) in
// the user's locale: for what leaves the displays, the clipboard and a
// screen reader's voice ("1199,10105" under German, read "Komma").
QString withLocaleDecimals(const QString& text);

}  // namespace cambist
