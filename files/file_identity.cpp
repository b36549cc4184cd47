// File identity by device and inode.
#include "files/file_identity.h"

#include <sys/stat.h>

bool names_same_file(const std::string& first, const std::string& second)
{
    struct stat first_status {};
    struct stat second_status {};
    // Device and inode are compared together because inode numbers can repeat across filesystems;
    // a failed first stat skips the second.
    return stat(first.c_str(), &first_status) == 0 && stat(second.c_str(), &second_status) == 0 &&
           first_status.st_dev == second_status.st_dev &&
           first_status.st_ino == second_status.st_ino;
}
