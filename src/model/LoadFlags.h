// Process-wide flags that steer the document, section and bar archives while one document file
// is read or written. They are 0 at all other times: set them only through ScopedLoadFlag.
#pragma once

// The document archive has no item list (an older ".qv2" file, or a file read for insertion).
inline int OldFormatLoadFlag = 0;
// The document archive has no item list and its sections are in template form (".qvt").
inline int TemplateModeFlag = 0;
// The note bytes of every bar are masked (a locked document).
inline int ProtectedLoadFlag = 0;

// Sets a load flag for the lifetime of the guard and clears it again, also when a read or write
// ends with an exception.
class ScopedLoadFlag {
public:
    ScopedLoadFlag(int& flag, int value) : m_flag(flag) { m_flag = value; }
    ~ScopedLoadFlag() { m_flag = 0; }
    ScopedLoadFlag(const ScopedLoadFlag&) = delete;
    ScopedLoadFlag& operator=(const ScopedLoadFlag&) = delete;

private:
    int& m_flag;
};
