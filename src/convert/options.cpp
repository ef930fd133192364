#include "options.hpp"

namespace tarvolin::convert {

std::u32string alignmentTag(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return U"left";
    case Alignment::Center:
        return U"center";
    case Alignment::Right:
        return U"right";
    case Alignment::Unselected:
        break;
    }
    return {};
}

} // namespace tarvolin::convert
