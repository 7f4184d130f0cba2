// Writes the texts Copy Color As gives every 8-bit colour in hsl() or
// oklch(), for tools/chromium_notations.py to have Chromium paint them.
//
// usage: notation_texts hex|rgb|hsl|oklch FOLDER
//   FOLDER/NOTATION-K.txt        the texts of colours K * 2^20 to (K + 1) * 2^20
//                                - 1 (RRGGBB as a number), one a line
//   FOLDER/NOTATION-fewer-K.txt  each colour's own numbers one level lower
//                                (its own text where it has no lower level);
//                                where its text is not its own numbers, its
//                                own numbers at the last level tried
//   FOLDER/NOTATION-K.bin        three bytes a colour: the level taken,
//                                whether this program's reading of a paste
//                                reads the lower text back, whether the model
//                                of Chromium does
#include "core/css/colorspace.h"
#include "core/notation.h"
#include "core/pastecolor.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

using namespace huedora;

namespace {

bool pasteReads(const std::string &text, TColor color)
{
    const auto read = PastedColor(text);
    return read && OverColor(*read, 0) == color;
}

// The model's reading of a text: its three numbers as a parser reads them.
bool modelReads(const std::string &text, Notation notation, TColor color)
{
    std::string plain = text.substr(text.find('(') + 1);
    for (char &c : plain) {
        if (c == '%' || c == ')')
            c = ' ';
    }
    double a = 0, b = 0, c = 0;
    if (std::sscanf(plain.c_str(), "%lf %lf %lf", &a, &b, &c) != 3)
        return false;
    return ChromiumPaints(notation, a, b, c) == color;
}

bool write(const std::string &path, const std::string &bytes)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string name = argc == 3 ? argv[1] : "";
    const char *const names[] = {"hex", "rgb", "hsl", "oklch"};
    const auto known = std::find(std::begin(names), std::end(names), name);
    if (known == std::end(names)) {
        std::fprintf(stderr, "usage: notation_texts hex|rgb|hsl|oklch FOLDER\n");
        return 2;
    }
    const std::string folder = argv[2];
    const Notation notation = Notations[std::size_t(known - std::begin(names))];
    std::atomic<bool> ok = true;
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t) {
        threads.emplace_back([&, t] {
            for (int k = int(t); k < 16; k += int(cores)) {
                std::string texts, fewer, info;
                for (int i = 0; i < (1 << 20); ++i) {
                    const int value = (k << 20) | i;
                    const TColor color = SliderColor(value >> 16, (value >> 8) & 255, value & 255);
                    const NotationChoice choice = ChooseNotation(color, notation);
                    const int level = choice.ownNumbers ? choice.level : NotationLevels;
                    const std::string lower =
                        NotationAtLevel(color, notation, std::max(0, level - 1));
                    texts += choice.text + '\n';
                    fewer += lower + '\n';
                    info += char(level);
                    info += char(level > 0 && pasteReads(lower, color));
                    info += char(level > 0 && modelReads(lower, notation, color));
                }
                const std::string base = folder + '/' + name;
                if (!write(base + '-' + std::to_string(k) + ".txt", texts) ||
                    !write(base + "-fewer-" + std::to_string(k) + ".txt", fewer) ||
                    !write(base + '-' + std::to_string(k) + ".bin", info))
                    ok = false;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return ok ? 0 : 1;
}
