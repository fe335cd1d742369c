// A short list of lottery numbers held in place: at most Capacity of them,
// as many as the game asks for at run time. Draws and tickets are made of
// these, so copying one costs no allocation.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace loto6 {

template<std::size_t Capacity> class NumberList
{
public:
    constexpr NumberList() = default;
    constexpr NumberList(std::initializer_list<int> numbers) { assign(numbers); }
    // `count` zeros, to be filled in.
    constexpr explicit NumberList(std::size_t count) { resize(count); }
    constexpr explicit NumberList(std::span<const int> numbers) { assign(numbers); }

    static constexpr std::size_t capacity() { return Capacity; }
    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }

    constexpr int &operator[](std::size_t i)
    {
        assert(i < m_size);
        return m_numbers[i];
    }
    constexpr int operator[](std::size_t i) const
    {
        assert(i < m_size);
        return m_numbers[i];
    }

    constexpr int *begin() { return m_numbers.data(); }
    constexpr int *end() { return m_numbers.data() + m_size; }
    constexpr const int *begin() const { return m_numbers.data(); }
    constexpr const int *end() const { return m_numbers.data() + m_size; }
    constexpr int *data() { return m_numbers.data(); }
    constexpr const int *data() const { return m_numbers.data(); }
    constexpr int front() const { return (*this)[0]; }
    constexpr int back() const { return (*this)[m_size - 1]; }

    constexpr void push_back(int number)
    {
        assert(m_size < Capacity);
        m_numbers[m_size++] = number;
    }
    constexpr void clear() { m_size = 0; }
    // New entries are zero.
    constexpr void resize(std::size_t count)
    {
        assert(count <= Capacity);
        for (std::size_t i = m_size; i < count; ++i) {
            m_numbers[i] = 0;
        }
        m_size = count;
    }
    template<typename Range> constexpr void assign(const Range &numbers)
    {
        clear();
        for (const int n : numbers) {
            push_back(n);
        }
    }

    constexpr bool contains(int number) const { return std::find(begin(), end(), number) != end(); }
    constexpr operator std::span<const int>() const { return {data(), m_size}; }

    friend constexpr bool operator==(const NumberList &a, const NumberList &b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend constexpr std::strong_ordering operator<=>(const NumberList &a, const NumberList &b)
    {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<int, Capacity> m_numbers{};
    std::size_t m_size = 0;
};

} // namespace loto6
