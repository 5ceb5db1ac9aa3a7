// Process-wide flags that steer the document readers and writers while one document file is
// read or written (0 at all other times): no item list, sections in template form, bar note
// bytes masked, an exact copy. They are set only through LoadFlagGuard, which puts the previous value back when
// the read or write ends, also by an exception.
#pragma once

enum class LoadFlag {
    OldFormatLoadFlag,  // the document archive has no item list
    TemplateModeFlag,   // no item list; every section is read in template form
    ProtectedLoadFlag,  // the note bytes of every bar are masked (a locked document)
    ExactCopyFlag,      // a copy this program wrote a moment ago (an undo record): read as it stands,
                        // without the mends an opened file gets
};

int GetLoadFlag(LoadFlag flag);

class LoadFlagGuard {
public:
    LoadFlagGuard(LoadFlag flag, int value);
    ~LoadFlagGuard();
    LoadFlagGuard(const LoadFlagGuard&) = delete;
    LoadFlagGuard& operator=(const LoadFlagGuard&) = delete;

    // Changes the flag while the guard lives (a reader learns the lock state from the header).
    void Set(int value);

private:
    LoadFlag m_flag;
    int m_previous;
};
