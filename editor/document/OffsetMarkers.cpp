/*
 * Maps each number to a byte offset and a data word, and shifts the offsets when told of an edit.
 * Edits must be reported in the order they happen, since each shift starts from the offsets the
 * last one left.
 */
#include "editor/document/OffsetMarkers.h"

void OffsetMarkers::add(int number, long position, intptr_t data)
{
    markers_[number] = Marker{position, data};
    ++generation_;
}

const OffsetMarkers::Marker *OffsetMarkers::find(int number) const
{
    auto it = markers_.find(number);
    return it == markers_.end() ? nullptr : &it->second;
}

bool OffsetMarkers::remove(int number)
{
    if (!markers_.erase(number))
        return false;
    ++generation_;
    return true;
}

void OffsetMarkers::clear()
{
    if (markers_.empty())
        return;
    markers_.clear();
    ++generation_;
}

void OffsetMarkers::forEach(const std::function<void(int number, const Marker &marker)> &visit) const
{
    for (const auto &[number, marker] : markers_)
        visit(number, marker);
}

void OffsetMarkers::inserted(long position, long length)
{
    if (length <= 0 || markers_.empty())
        return;
    for (auto &[number, marker] : markers_)
        if (marker.position >= position)
            marker.position += length;
    ++generation_;
}

void OffsetMarkers::deleted(long position, long length)
{
    if (length <= 0 || markers_.empty())
        return;
    // Deleting 5 bytes at 10 gives end 15: a marker at 17 moves to 12, one at 12 falls back to 10,
    // and one at 10 stays.
    const long end = position + length;
    for (auto &[number, marker] : markers_) {
        if (marker.position >= end)
            marker.position -= length;
        else if (marker.position > position)
            marker.position = position;
    }
    ++generation_;
}
