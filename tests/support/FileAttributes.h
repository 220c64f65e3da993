#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

namespace Testing {

/// Sets or clears an attribute such as FS_IMMUTABLE_FL, where the file system has it and the process may.
inline bool SetAttribute(const std::string& path, int attribute, bool isSet) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int attributes = 0;
    bool isDone = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &attributes) == 0;
    attributes = isSet ? attributes | attribute : attributes & ~attribute;
    isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &attributes) == 0;
    if (descriptor >= 0)
        close(descriptor);
    return isDone;
}

} // namespace Testing
