// cambist-screenshot FILE.png [--dark] [--tape] [--clipboard TEXT] [--sheet ID] [--set NAME=VALUE ...] [KEY ...]:
// renders the real window into a PNG after clicking the keys (written as
// cambist-keys takes them). --tape opens the tape pane first; --sheet
// renders the worksheet of the registry called ID (tvm, amortization, npv,
// interest) instead of the main window, opened after the keys; --set then
// fills the sheet's field, check box or spin box of that object name, or
// clicks its button. --clipboard puts TEXT (with \t and \n for tabs and
// line breaks) on the clipboard first; --paste pastes it into the
// calculator after the keys; --copy-cash-flows copies the list at the end,
// and --print-clipboard then writes what the clipboard holds to standard
// output (tools/spreadsheet-roundtrip.sh uses them). --dark gives the
// application a dark palette.
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QClipboard>
#include <QPushButton>
#include <QLineEdit>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "CalculatorWindow.h"
#include "KeyColours.h"
#include "Translations.h"
#include "KeyCatalogue.h"
#include "WorksheetRegistry.h"
#include "Worksheets.h"

#include "ProcessSetup.h"

int main(int argc, char** argv) {
    cambist::prepareProcess();
    cambist::Application application(argc, argv);
    cambist::installTranslations(application);
    if (argc < 2) {
        qWarning("usage: cambist-screenshot FILE.png [--tape] [--sheet NAME] [KEY ...]");
        return 2;
    }
    cambist::CalculatorWindow window;
    window.show();
    std::string sheet;
    std::vector<std::pair<std::string, std::string>> settings;
    bool paste = false;
    bool copyCashFlows = false;
    bool printClipboard = false;
    // A paste answers from the event loop: let it, and what it set, settle.
    const auto settle = [] {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 400) QApplication::processEvents(QEventLoop::AllEvents, 50);
    };
    int first = 2;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--tape") {
            window.showTape(true);
        } else if (arg == "--dark") {
            QApplication::setPalette(cambist::darkDesktopPalette());
        } else if (arg == "--paste") {
            paste = true;
        } else if (arg == "--copy-cash-flows") {
            copyCashFlows = true;
        } else if (arg == "--print-clipboard") {
            printClipboard = true;
        } else if (arg == "--sheet" && first + 1 < argc) {
            sheet = argv[++first];
        } else if (arg == "--clipboard" && first + 1 < argc) {
            QGuiApplication::clipboard()->setText(QString::fromLocal8Bit(argv[++first]).replace(QLatin1String("\\t"), QLatin1String("\t")).replace(QLatin1String("\\n"), QLatin1String("\n")));
        } else if (arg == "--set" && first + 1 < argc) {
            const std::string setting = argv[++first];
            const auto equals = setting.find('=');
            settings.emplace_back(setting.substr(0, equals), equals == std::string::npos ? "" : setting.substr(equals + 1));
        } else {
            break;
        }
    }
    std::string keys;
    for (int i = first; i < argc; ++i) keys += std::string(argv[i]) + ' ';
    const cambist::ParsedKeys parsed = cambist::parseKeys(keys);
    if (!parsed.ok()) {
        qWarning("cambist-screenshot: unknown key '%s'", parsed.unknownToken.c_str());
        return 2;
    }
    for (const auto& press : parsed.presses) window.clickKey(press.action->name, press.tag);
    if (paste) {
        window.pasteClipboard();
        settle();
    }
    QWidget* shown = &window;
    if (!sheet.empty()) {
        if (!cambist::findWorksheetKind(sheet)) {
            qWarning("cambist-screenshot: no worksheet '%s'", sheet.c_str());
            return 2;
        }
        window.showWorksheet(sheet);
        shown = window.worksheet(sheet);
        for (const auto& [name, value] : settings) {
            QWidget* field = shown->findChild<QWidget*>(QString::fromStdString(name));
            const QString text = QString::fromStdString(value);
            if (auto* box = qobject_cast<QCheckBox*>(field)) {
                box->setChecked(text == QLatin1String("1"));
            } else if (auto* tabs = qobject_cast<QTabWidget*>(field)) {
                tabs->setCurrentIndex(text.toInt());
            } else if (auto* spin = qobject_cast<QSpinBox*>(field)) {
                spin->setValue(text.toInt());
            } else if (auto* button = qobject_cast<QPushButton*>(field)) {
                button->click();
                settle();
            } else if (auto* edit = qobject_cast<QLineEdit*>(field)) {
                // As if typed: fields that follow typing hear textEdited.
                edit->setText(text);
                emit edit->textEdited(text);
            } else {
                qWarning("cambist-screenshot: no field '%s'", name.c_str());
                return 2;
            }
        }
    }
    // Pastes answer from the event loop, and the texts they set lay the
    // window out again in a later round: let both settle.
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
    if (copyCashFlows) window.copyCashFlows();
    if (printClipboard) std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
    return shown->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
