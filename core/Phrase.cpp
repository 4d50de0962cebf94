/*
 * Fills a phrase's places %1 to %9 from its args and appends its suffix as it stands.
 */
#include "Phrase.h"

namespace cambist {

std::string Phrase::text() const { return fillPlaces(format, args) + suffix; }

std::string fillPlaces(std::string_view format, const std::vector<std::string>& args) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const std::size_t place = static_cast<std::size_t>(next - '1');
        // A place with no arg stays as written: "%3" with two args is copied verbatim.
        if (format[i] == '%' && next >= '1' && next <= '9' && place < args.size()) {
            text += args[place];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

}  // namespace cambist
