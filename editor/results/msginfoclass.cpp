/*
 * Ties a message's position marker to the message's own lifetime and derives the line's display
 * text.
 */
#include "editor/results/msginfoclass.h"

#include "editor/document/DocumentText.h"

#include <string>

msginfoclass::~msginfoclass()
{
    // Marker number 0 is valid; -1 means none.
    if (markers && markerNumber >= 0)
        markers->messageMarkers().remove(markerNumber);
}

void msginfoclass::rebuildLineText()
{
    if (line > 0) {
        const std::string digits = std::to_string(line);
        lineText.setString(std::u16string(digits.begin(), digits.end()).c_str());
    } else {
        lineText.setString(u"");
    }
}
