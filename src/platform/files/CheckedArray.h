// Stands in for the framework's arrays whose element access tests the index and raises the
// invalid-argument exception instead of reading or writing out of bounds.
#pragma once

#include "platform/files/Exceptions.h"

#include <initializer_list>
#include <vector>

// A std::vector with signed sizes and positions. Element access goes through Check, and counts go
// through CheckCount before they become size_t, where -1 would turn into a huge number. Iterators,
// data() and vector() give direct access without these tests, so their callers must keep to the
// bounds themselves.
template <typename T>
class CheckedArray {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    CheckedArray() = default;
    // Braces prefer this constructor: for int elements, {5} holds the one value 5, while (5) makes
    // five zeros.
    CheckedArray(std::initializer_list<T> values) : m_items(values) {}
    explicit CheckedArray(qsizetype count, const T& value = T()) : m_items(size_t(CheckCount(count)), value) {}

    qsizetype size() const { return qsizetype(m_items.size()); }
    bool empty() const { return m_items.empty(); }

    T& operator[](qsizetype i) { return m_items[Check(i)]; }
    const T& operator[](qsizetype i) const { return m_items[Check(i)]; }
    T& at(qsizetype i) { return m_items[Check(i)]; }
    const T& at(qsizetype i) const { return m_items[Check(i)]; }

    // Growing fills the new places with copies of value; shrinking drops elements from the end.
    void resize(qsizetype count, const T& value = T()) { m_items.resize(size_t(CheckCount(count)), value); }
    void clear() { m_items.clear(); }
    void reserve(qsizetype count) { m_items.reserve(size_t(CheckCount(count))); }
    void push_back(const T& value) { m_items.push_back(value); }
    void push_back(T&& value) { m_items.push_back(std::move(value)); }

    // Inserts count copies before index (index == size() appends).
    void insert(qsizetype index, const T& value, qsizetype count = 1)
    {
        // Tested before the iterator is formed, since moving one outside the vector is already
        // undefined.
        if (index < 0 || index > size())
            throw InvalidArgumentException();
        m_items.insert(m_items.begin() + index, size_t(CheckCount(count)), value);
    }
    void erase(qsizetype index, qsizetype count = 1)
    {
        // With 5 elements, index 3 and count 2 reach exactly the end and pass; count 3 throws. A
        // count of 0 is allowed even at index == size().
        if (count < 0 || index < 0 || index + count > size())
            throw InvalidArgumentException();
        m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    T* data() { return m_items.data(); }
    const T* data() const { return m_items.data(); }

    std::vector<T>& vector() { return m_items; }
    const std::vector<T>& vector() const { return m_items; }

    bool operator==(const CheckedArray& other) const = default;

private:
    // An empty array refuses every index, 0 included.
    size_t Check(qsizetype i) const
    {
        if (i < 0 || i >= size())
            throw InvalidArgumentException();
        return size_t(i);
    }
    // Static, so the constructor can call it before m_items exists.
    static qsizetype CheckCount(qsizetype count)
    {
        if (count < 0)
            throw InvalidArgumentException();
        return count;
    }

    std::vector<T> m_items;
};
