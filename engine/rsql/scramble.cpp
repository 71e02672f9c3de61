#include "scramble.h"

namespace vireth::scramble {

namespace {

// Value scrambling shifts the first half down by 5 and the second down by 6
// (up by 251 and 250): small shifts under which no text character (9, 10, 13,
// 32..255) lands on 0, a tab, LF or CR, different so that the halves differ.
constexpr unsigned char kValueFirstHalfShift = 251;
constexpr unsigned char kValueSecondHalfShift = 250;
// Line scrambling maps c to 17 - c, which sends text characters to 4, 7, 8
// and 18..241: never 0, a tab, LF or CR.
constexpr unsigned char kLineReflection = 17;

// The constant of each half that a mapping takes.
struct Mapping {
    unsigned char firstHalf;
    unsigned char secondHalf;
};

using MapFn = unsigned char (*)(unsigned char code, unsigned char constant);

unsigned char shiftUp(unsigned char code, unsigned char shift)
{
    return static_cast<unsigned char>(code + shift);
}

unsigned char shiftDown(unsigned char code, unsigned char shift)
{
    return static_cast<unsigned char>(code - shift);
}

unsigned char reflect(unsigned char code, unsigned char constant)
{
    return static_cast<unsigned char>(constant - code);
}

// The result, read from its last character backwards, holds positions 1,
// h + 1, 2, h + 2, ... (h = the first half's length, the larger one), mapped.
QByteArray scramble(QByteArrayView text, MapFn map, Mapping mapping)
{
    const qsizetype n = text.size();
    const qsizetype h = n - n / 2;
    QByteArray result(n, Qt::Uninitialized);
    qsizetype out = n;
    for (qsizetype i = 0; i < h; ++i) {
        result[--out] = char(map(static_cast<unsigned char>(text[i]), mapping.firstHalf));
        if (h + i < n)
            result[--out] = char(map(static_cast<unsigned char>(text[h + i]), mapping.secondHalf));
    }
    return result;
}

// Walking the text from its last character, the even steps give the first
// half in order and the odd steps the second half.
QByteArray unscramble(QByteArrayView text, MapFn unmap, Mapping mapping)
{
    const qsizetype n = text.size();
    const qsizetype h = n - n / 2;
    QByteArray result(n, Qt::Uninitialized);
    for (qsizetype step = 0; step < n; ++step) {
        const auto code = static_cast<unsigned char>(text[n - 1 - step]);
        const qsizetype position = step % 2 == 0 ? step / 2 : h + step / 2;
        const unsigned char constant = step % 2 == 0 ? mapping.firstHalf : mapping.secondHalf;
        result[position] = char(unmap(code, constant));
    }
    return result;
}

constexpr Mapping kValueMapping{kValueFirstHalfShift, kValueSecondHalfShift};
constexpr Mapping kLineMapping{kLineReflection, kLineReflection};

} // namespace

QByteArray scrambleValue(QByteArrayView text)
{
    return scramble(text, shiftUp, kValueMapping);
}

QByteArray unscrambleValue(QByteArrayView text)
{
    return unscramble(text, shiftDown, kValueMapping);
}

QByteArray scrambleLine(QByteArrayView text)
{
    return scramble(text, reflect, kLineMapping);
}

QByteArray unscrambleLine(QByteArrayView text)
{
    return unscramble(text, reflect, kLineMapping);
}

} // namespace vireth::scramble
