/*
 * Copies the top-level streams of a compound file into a map through libgsf. Read does all the
 * parsing and releases the library's objects before it returns, so Stream needs only the map and
 * works after the source bytes are gone.
 */
#include "platform/files/CompoundFile.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <mutex>

namespace {

// Each handle owns one GObject reference and drops it on every return path and at each loop turn.
struct GObjectRelease {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GsfHandle = std::unique_ptr<T, GObjectRelease>;

} // namespace

std::optional<CompoundFile> CompoundFile::Read(QByteArrayView bytes)
{
    // The subtraction leaves out the literal's closing zero, so 8 bytes are compared.
    if (!bytes.startsWith(QByteArrayView(kSignature, sizeof kSignature - 1)))
        return std::nullopt;
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });

    // The memory input reads the caller's bytes in place; they outlive it.
    GsfHandle<GsfInput> input(
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), gsf_off_t(bytes.size()), FALSE));
    if (!input)
        return std::nullopt;
    GError* error = nullptr;
    GsfHandle<GsfInfile> storage(gsf_infile_msole_new(input.get(), &error));
    if (error)
        g_error_free(error);
    if (!storage)
        return std::nullopt;

    CompoundFile file;
    const int count = gsf_infile_num_children(storage.get());
    for (int i = 0; i < count; ++i) {
        // A child that reports zero or more children is a storage, so an empty storage is skipped
        // too.
        GsfHandle<GsfInput> child(gsf_infile_child_by_index(storage.get(), i));
        const char* name = gsf_infile_name_by_index(storage.get(), i);
        // Storages inside the storage hold no picture of the object.
        if (!child || !name || (GSF_IS_INFILE(child.get()) && gsf_infile_num_children(GSF_INFILE(child.get())) >= 0))
            continue;
        const gsf_off_t size = gsf_input_size(child.get());
        // A skipped stream is just absent from the result; the others are still read.
        if (size < 0 || size > kMaxStreamBytes)
            continue;
        QByteArray data(qsizetype(size), Qt::Uninitialized);
        // An empty stream needs no read and is stored as an empty array, which Stream returns as
        // present, unlike an unknown name.
        if (size > 0 && !gsf_input_read(child.get(), size_t(size), reinterpret_cast<guint8*>(data.data())))
            continue;
        file.m_streams.insert(QString::fromUtf8(name), data);
    }
    return file;
}

std::optional<QByteArray> CompoundFile::Stream(const QString& name) const
{
    const auto it = m_streams.constFind(name);
    return it == m_streams.constEnd() ? std::nullopt : std::optional<QByteArray>(*it);
}
