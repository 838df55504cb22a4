/*
 * Formats each message as one line and keeps the lines in the order of the calls; errors also
 * raise the count that hasErrors tests, warnings do not, and messages without a place start with
 * "cfgc: ".
 */
#include "tools/cfgc/Diagnostics.h"

std::string placeText(const SourcePlace &place)
{
    return place.file + ":" + std::to_string(place.line);
}

void Diagnostics::error(const SourcePlace &place, const std::string &message)
{
    lines_.push_back(placeText(place) + ": " + message);
    ++errors_;
}

void Diagnostics::warning(const SourcePlace &place, const std::string &message)
{
    lines_.push_back(placeText(place) + ": warning: " + message);
}

void Diagnostics::error(const std::string &message)
{
    lines_.push_back("cfgc: " + message);
    ++errors_;
}

void Diagnostics::warning(const std::string &message)
{
    lines_.push_back("cfgc: warning: " + message);
}
