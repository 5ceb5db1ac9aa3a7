#include "platform/services/PaperCodes.h"

#include <algorithm>
#include <iterator>

namespace {
struct KnownPaper {
    quint16 code;
    PaperCode::Size size;
};

// Every paper code that names a paper, in the order of the codes, with the paper's width and
// length in tenths of a millimetre (the printer's paper list and Qt's page sizes agree with it).
constexpr KnownPaper kKnownPapers[] = {
    {1, {2159, 2794}}, // Letter / ANSI A
    {2, {2159, 2794}}, // Letter Small
    {3, {2794, 4318}}, // Tabloid / ANSI B
    {4, {4318, 2794}}, // Ledger / ANSI B
    {5, {2159, 3556}}, // Legal
    {6, {1397, 2159}}, // Statement
    {7, {1842, 2667}}, // Executive (7.25 x 10.5 in)
    {8, {2970, 4200}}, // A3
    {9, {2100, 2970}}, // A4
    {10, {2100, 2970}}, // A4 Small
    {11, {1480, 2100}}, // A5
    {12, {2570, 3640}}, // JIS B4
    {13, {1820, 2570}}, // JIS B5
    {15, {2159, 2751}}, // Quarto
    {16, {2540, 3556}}, // 10 x 14 in
    {17, {2794, 4318}}, // Tabloid / ANSI B
    {18, {2159, 2794}}, // Note
    {19, {984, 2254}}, // Envelope US 9
    {20, {1048, 2413}}, // Envelope US 10
    {21, {1143, 2635}}, // Envelope US 11
    {22, {1207, 2794}}, // Envelope US 12
    {23, {1270, 2921}}, // Envelope US 14
    {24, {4572, 6096}}, // Architect C
    {25, {6096, 9144}}, // Architect D
    {26, {9144, 12190}}, // Architect E
    {27, {1100, 2200}}, // Envelope DL
    {28, {1620, 2290}}, // Envelope C5
    {29, {3240, 4580}}, // Envelope C3
    {30, {2290, 3240}}, // Envelope C4
    {31, {1140, 1620}}, // Envelope C6
    {32, {1140, 2290}}, // Envelope C65
    {33, {2500, 3530}}, // Envelope B4
    {34, {1760, 2500}}, // Envelope B5
    {35, {1760, 1250}}, // Envelope B6
    {36, {1100, 2300}}, // Envelope Italian
    {37, {984, 1905}}, // Envelope Monarch
    {38, {921, 1651}}, // Envelope Personal
    {39, {3778, 2794}}, // Fan-fold US (14.875 x 11 in)
    {40, {2159, 3048}}, // Fan-fold German (8.5 x 12 in)
    {41, {2159, 3300}}, // Fan-fold German Legal (8.5 x 13 in)
    {42, {2500, 3530}}, // B4
    {43, {1000, 1480}}, // Postcard
    {44, {2286, 2794}}, // 9 x 11 in
    {45, {2540, 2794}}, // 10 x 11 in
    {46, {3810, 2794}}, // 15 x 11 in
    {47, {2200, 2200}}, // Envelope Invite
    {50, {2413, 3048}}, // Letter Extra
    {51, {2413, 3810}}, // Legal Extra
    {52, {3048, 4572}}, // Tabloid Extra
    {53, {2355, 3223}}, // A4 Extra
    {54, {2159, 2794}}, // Letter / ANSI A
    {55, {2100, 2970}}, // A4
    {56, {2413, 3048}}, // Letter Extra
    {57, {2270, 3560}}, // Super A
    {58, {3050, 4870}}, // Super B
    {59, {2159, 3223}}, // Letter Plus
    {60, {2100, 3300}}, // A4 Plus
    {61, {1480, 2100}}, // A5
    {62, {1820, 2570}}, // JIS B5
    {63, {3220, 4450}}, // A3 Extra
    {64, {1740, 2350}}, // A5 Extra
    {65, {2010, 2760}}, // B5 Extra
    {66, {4200, 5940}}, // A2
    {67, {2970, 4200}}, // A3
    {68, {3220, 4450}}, // A3 Extra
    {69, {2000, 1480}}, // Double Postcard
    {70, {1050, 1480}}, // A6
    {71, {2400, 3320}}, // Envelope Kaku 2
    {72, {2160, 2770}}, // Envelope Kaku 3
    {73, {1200, 2350}}, // Envelope Chou 3
    {74, {900, 2050}}, // Envelope Chou 4
    {75, {2159, 2794}}, // Letter / ANSI A
    {76, {2970, 4200}}, // A3
    {77, {2100, 2970}}, // A4
    {78, {1480, 2100}}, // A5
    {79, {2570, 3640}}, // JIS B4
    {80, {1820, 2570}}, // JIS B5
    {81, {1000, 1480}}, // Postcard
    {82, {2000, 1480}}, // Double Postcard
    {83, {1050, 1480}}, // A6
    {84, {2400, 3320}}, // Envelope Kaku 2
    {85, {2160, 2770}}, // Envelope Kaku 3
    {86, {1200, 2350}}, // Envelope Chou 3
    {87, {900, 2050}}, // Envelope Chou 4
    {88, {1280, 1820}}, // JIS B6
    {89, {1280, 1820}}, // JIS B6
    {90, {3048, 2794}}, // 12 x 11 in
    {91, {1050, 2350}}, // Envelope You 4
    {92, {1050, 2350}}, // Envelope You 4
    {93, {1460, 2150}}, // PRC 16K
    {94, {970, 1510}}, // PRC 32K
    {95, {970, 1510}}, // PRC 32K Big
    {96, {1020, 1650}}, // Envelope PRC 1
    {97, {1020, 1760}}, // Envelope PRC 2
    {98, {1250, 1760}}, // Envelope PRC 3
    {99, {1100, 2080}}, // Envelope PRC 4
    {100, {1100, 2200}}, // Envelope PRC 5
    {101, {1200, 2300}}, // Envelope PRC 6
    {102, {1600, 2300}}, // Envelope PRC 7
    {103, {1200, 3090}}, // Envelope PRC 8
    {104, {2290, 3240}}, // Envelope PRC 9
    {105, {3240, 4580}}, // Envelope PRC 10
    {106, {1460, 2150}}, // PRC 16K
    {107, {970, 1510}}, // PRC 32K
    {108, {970, 1510}}, // PRC 32K Big
    {109, {1020, 1650}}, // Envelope PRC 1
    {110, {1020, 1760}}, // Envelope PRC 2
    {111, {1250, 1760}}, // Envelope PRC 3
    {112, {1100, 2080}}, // Envelope PRC 4
    {113, {1100, 2200}}, // Envelope PRC 5
    {114, {1200, 2300}}, // Envelope PRC 6
    {115, {1600, 2300}}, // Envelope PRC 7
    {116, {1200, 3090}}, // Envelope PRC 8
    {117, {2290, 3240}}, // Envelope PRC 9
    {118, {3240, 4580}}, // Envelope PRC 10
};
} // namespace

std::optional<PaperCode::Size> PaperCode::SizeOf(quint16 code)
{
    const auto found = std::lower_bound(std::begin(kKnownPapers), std::end(kKnownPapers), code,
                                        [](const KnownPaper& paper, quint16 wanted) { return paper.code < wanted; });
    if (found == std::end(kKnownPapers) || found->code != code)
        return std::nullopt;
    return found->size;
}
