/*
 * Answers whether a project's disk is nearly full, through a replaceable free-room source that
 * starts as QStorageInfo's reading.
 */
#include "store/DiskSpace.h"

#include <QStorageInfo>

namespace DiskSpace {
namespace {

qint64 diskFreeBytes(const QString& folder)
{
    const QStorageInfo disk(folder);
    // An invalid storage gives -1, which IsFull reads as unknown rather than full.
    return disk.isValid() ? disk.bytesAvailable() : -1;
}

FreeBytes& freeBytesSource()
{
    static FreeBytes source = diskFreeBytes;
    return source;
}

} // namespace

bool IsFull(const QString& folder)
{
    const qint64 free = freeBytesSource()(folder);
    return free >= 0 && free < kRoomForAnOpen;
}

void SetFreeBytes(FreeBytes freeBytes)
{
    freeBytesSource() = freeBytes ? std::move(freeBytes) : FreeBytes(diskFreeBytes);
}

} // namespace DiskSpace
