#pragma once

#include <QString>

#include <functional>

// Whether the disk holding a project has room left, asked only after a
// write that an open needs has failed: a full disk, not the project's lock
// or its permissions, is then the reason to give.
namespace DiskSpace {

// Below this much free room a failed write is taken as for lack of room: an
// open writes a lock file and a small journal, far less.
constexpr qint64 kRoomForAnOpen = 256 * 1024;

// Whether the disk holding `folder` has less than kRoomForAnOpen free for
// this user; false when the room cannot be read.
bool IsFull(const QString& folder);

// The free room of a folder's disk in bytes, -1 when unknown.
using FreeBytes = std::function<qint64(const QString& folder)>;
// Tests: stands in for the disk's own answer (a full disk cannot be made
// there); an empty function restores it.
void SetFreeBytes(FreeBytes freeBytes);

} // namespace DiskSpace
