/*
 * Wires recording fields, buttons, a table and a beeper into a CalController, and reads back what
 * the controller showed. The constructor hands the controller pointers to these members through
 * outlets, then calls awakeFromNib. Presses pass through the history on their way to the
 * controller. report turns the recorded fields, table rows, selection, enabled keys, beep count
 * and payment settings into text.
 */
#include "RecordingWindow.h"

#include <sstream>

#include "NumberText.h"

namespace cambist {

// outlets() takes the addresses of fields_, buttons_ and table_, which are declared before
// controller_ and so are already built here. If controller_ were declared above them, its
// constructor would receive objects not yet constructed.
RecordedCalculator::RecordedCalculator() : controller_(outlets(), beeper_) {
    controller_.awakeFromNib();
}

CalOutlets RecordedCalculator::outlets() {
    // Each display and each mode key finds its slot through displayIndex and modeKeyIndex, so the
    // array order need not follow the outlet order.
    auto field = [this](Display d) { return &fields_[displayIndex(d)]; };
    auto button = [this](ModeKey k) { return &buttons_[modeKeyIndex(k)]; };
    return CalOutlets{
        .number_display = field(Display::Main),
        .memory_display = field(Display::Memory),
        .answer_display = field(Display::Answer),
        .fin_pv_display = field(Display::PV),
        .fin_n_display = field(Display::N),
        .fin_pmt_display = field(Display::PMT),
        .fin_fv_display = field(Display::FV),
        .fin_iy_display = field(Display::IY),
        .fin_year_display = field(Display::Year),
        .irr_entry_display = &table_,
        .buttonPV = button(ModeKey::PV),
        .buttonFV = button(ModeKey::FV),
        .buttonFVQ = button(ModeKey::FVQ),
        .buttonPMT = button(ModeKey::PMT),
        .buttonCFY = button(ModeKey::CFY),
        .buttonNCFY = button(ModeKey::NCFY),
        .buttonY = button(ModeKey::Y),
    };
}

bool RecordedCalculator::press(const KeyPress& key) { return history_.press(controller_, key); }

// Presses every key the parse produced, then answers whether the whole text parsed.
bool RecordedCalculator::pressKeys(std::string_view keys) {
    const ParsedKeys parsed = parseKeys(keys);
    for (const KeyPress& key : parsed.presses) {
        press(key);
    }
    return parsed.ok();
}

std::string RecordedCalculator::cell(std::int32_t row, std::string_view column) const {
    return controller_.objectValueForTableColumn(table_, NamedTableColumn(std::string(column)), row);
}

std::string RecordedCalculator::report() const {
    std::ostringstream out;
    // Indexes fields_ directly by the position in kDisplayNames, so the two must share one order.
    for (std::size_t i = 0; i < kDisplayNames.size(); ++i) {
        out << kDisplayNames[i] << ": " << fields_[i].text << '\n';
    }
    const std::int32_t rows = controller_.numberOfRowsInTableView(table_);
    out << "rows: " << rows << '\n';
    for (std::int32_t row = 0; row < rows; ++row) {
        // Lists each row's Year and Amount cells, asked of the controller just as the table would
        // ask.
        out << "row " << row << ": " << cell(row, "Year") << ' ' << cell(row, "Amount") << '\n';
    }
    out << "selected: " << table_.selected << '\n';
    out << "enabled:";
    for (std::size_t i = 0; i < kModeKeyCount; ++i) {
        if (buttons_[i].enabled) {
            out << ' ' << kModeKeyNames[i];
        }
    }
    out << '\n' << "beeps: " << beeper_.beeps << '\n';
    const TvmRegisters settings = controller_.registers();
    out << "timing: " << (settings.inAdvance() ? "BGN" : "END") << '\n';
    out << "py: " << formatFloat(settings.py) << '\n';
    // C/Y prints as a word instead of a number when the registers report continuous compounding.
    out << "cy: " << (settings.continuous() ? std::string("continuous") : formatFloat(settings.cy)) << '\n';
    return out.str();
}

}  // namespace cambist
