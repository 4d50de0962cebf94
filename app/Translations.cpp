/*
 * Installs Qt's translator and Cambist's own on the application, and converts number texts between
 * the user's script and decimal sign and the calculator's ASCII form. Each translator is parented
 * to the application, and one that fails to load is deleted rather than installed. translated
 * looks up only the phrase's format: the arguments and the suffix are joined in untranslated.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace cambist {

bool installTranslations(QCoreApplication& application, const QLocale& locale) {
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    // When the locale has no Cambist translation, the same translator object is reused for the
    // English plural file; the answer is still false then.
    auto* own = new QTranslator(&application);
    if (own->load(locale, QStringLiteral("cambist"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    // Without a translation the texts are the sources', in English, whose
    // plural forms ("1 payment", "2 payments") come from a file of their own.
    if (own->load(QStringLiteral("cambist_en"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
    } else {
        delete own;
    }
    return false;
}

QString withLocaleDecimals(const QString& text) {
    const QString decimal = QLocale().decimalPoint();
    if (decimal == QLatin1String(".")) return text;
    QString result = text;
    // Starts at 1 and stops before the last character so that both neighbours exist; a point is
    // replaced only between two digits, so "3.5" becomes "3,5" under a comma locale while "v1." is
    // left alone.
    for (qsizetype i = 1; i + 1 < result.size(); ++i) {
        if (result[i] == QLatin1Char('.') && result[i - 1].isDigit() && result[i + 1].isDigit()) {
            result.replace(i, 1, decimal);
        }
    }
    return result;
}

QString withAsciiDigits(const QString& text) {
    QString result = text;
    for (QChar& c : result) {
        // ASCII passes untouched; a digit of another script that has a numeric value becomes the
        // ASCII digit of that value.
        if (c.unicode() < 0x80) continue;
        if (c.isDigit() && c.digitValue() >= 0) {
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
        } else if (c == QChar(0x066B)) {  // ARABIC DECIMAL SEPARATOR
            c = QLatin1Char('.');
        }
    }
    return result;
}

QString translated(const Phrase& phrase) {
    const QString format = QCoreApplication::translate(phrase.context, phrase.format);
    return QString::fromStdString(fillPlaces(format.toStdString(), phrase.args) + phrase.suffix);
}

}  // namespace cambist
