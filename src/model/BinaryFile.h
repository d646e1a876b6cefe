#pragma once
// Byte-level reading and writing shared by the puzzle file and the
// preferences file. 16-bit fields are big-endian and signed, Booleans one
// byte. Reading past the end makes the reader fail; it never reads outside
// its buffer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    std::int16_t ReadInt16();
    std::int8_t ReadInt8();
    bool ReadBoolean();
    // n raw bytes; fails (and returns "") when n is negative or the data ends first.
    std::string Read(int n);

    // The same reads into 32-bit variables (sign-extended), for shared field lists.
    void Int16(std::int32_t& v) { v = ReadInt16(); }
    void Int8(std::int8_t& v) { v = ReadInt8(); }
    void Boolean(bool& v) { v = ReadBoolean(); }

    bool Failed() const { return failed_; }
    std::size_t Position() const { return pos_; }

private:
    bool Take(std::size_t n);

    std::string_view data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

class ByteWriter {
public:
    // The low 16 bits of v, big-endian.
    void WriteInt16(std::int32_t v);
    // The low 8 bits of v.
    void WriteInt8(std::int32_t v);
    void WriteBoolean(bool v);
    void Write(std::string_view bytes);

    void Int16(const std::int32_t& v) { WriteInt16(v); }
    void Int8(const std::int8_t& v) { WriteInt8(v); }
    void Boolean(const bool& v) { WriteBoolean(v); }

    const std::string& Bytes() const { return out_; }

private:
    std::string out_;
};

// The whole file (at most maxBytes; the rest is never needed), or nullopt when
// it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path,
                                         std::size_t maxBytes = std::size_t{1} << 20);

// Writes bytes to a new file beside path and renames it over path only once
// every byte has been written, flushed to the disk and the file closed, so a
// failure leaves any earlier file untouched. Each write has a new file of its
// own, so writers of one path at the same time never disturb each other: the
// file at the path is always one of their documents whole, and each true
// answer means that writer's document was put there. The new file gets a name
// (".<name>.corvane-<pid>-<tag>", or a shorter one for a long name) only just
// before the rename, or, where the file system cannot make a file without a
// name, from the start. The writer holds a lock on its file (flock) from the
// moment it has it until the rename; such a file that a killed write left
// behind is removed by a later write of the same path once nobody holds its
// lock and it is more than a minute old, and never while its writer runs,
// in whatever pid namespace.
// A symbolic link is written through to the file it names; a file replaced
// keeps its permissions. Only a regular file is replaced: anything else at
// the path fails the write and stays, and so does a file this process may not
// write (EACCES; see IsReadOnlyFile). False on any failure, with errno
// telling why.
bool ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// True when path names (through any links) an existing regular file that
// this process may not write, such as one its owner made read-only (the
// system lets root write nearly any file). ReplaceFileAtomically refuses such
// a file with EACCES; after that error, this tells a read-only file from a
// folder that cannot be written. errno is left as it was, so the failed
// write's cause can still be reported.
bool IsReadOnlyFile(const std::filesystem::path& path);

// Writes bytes into something that exists and is not a regular file (a
// device, a pipe), which cannot be replaced: every write is checked and the
// bytes flushed where that means anything. It never waits for a reader to
// come: a pipe that nothing reads fails at once (ENXIO); one whose reader
// leaves before the end fails with EPIPE, and a slow one gets every byte.
// False on any failure, with errno telling why.
bool WriteIntoExisting(const std::filesystem::path& path, std::string_view bytes);
