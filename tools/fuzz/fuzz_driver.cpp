// A driver for the fuzz targets without libFuzzer: feeds LLVMFuzzerTestOneInput each seed file as it
// is, then a fixed number of inputs made from the seeds by random changes (bytes flipped, inserted,
// deleted, lines repeated, parts of two seeds joined). The random sequence is fixed, so a failure
// comes back at every run; a crash or an abort of the target fails the run.
//
// Usage: <target> <seed folder> <inputs>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

class Random {
public:
    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    qsizetype below(qsizetype bound) {
        return bound <= 0 ? 0 : static_cast<qsizetype>(next() % static_cast<std::uint64_t>(bound));
    }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ULL;
};

// Bytes that matter to the readers: line ends, separators, digits, a UTF-8 lead byte, Windows-1252.
constexpr char Interesting[] = "\r\n\0/\\:@?=&%#-0129 \xC3\xA4\xFF\x80\x9D";

QByteArray mutated(const QList<QByteArray>& seeds, Random& random) {
    QByteArray input = seeds.at(random.below(seeds.size()));
    const qsizetype changes = 1 + random.below(8);
    for (qsizetype change = 0; change < changes; ++change) {
        const qsizetype at = random.below(input.size() + 1);
        switch (random.below(7)) {
        case 0:
            if (!input.isEmpty())
                input[random.below(input.size())] = static_cast<char>(random.next());
            break;
        case 1:
            input.insert(at, Interesting[random.below(sizeof Interesting - 1)]);
            break;
        case 2:
            input.remove(at, random.below(32));
            break;
        case 3: {
            const qsizetype length = random.below(input.size() - at + 1);
            input.insert(at, input.mid(at, length).repeated(1 + random.below(4)));
            break;
        }
        case 4: {
            const QByteArray& other = seeds.at(random.below(seeds.size()));
            input = input.left(at) + other.mid(random.below(other.size() + 1));
            break;
        }
        case 5:
            input.insert(at, QByteArray(random.below(5000), static_cast<char>(random.next())));
            break;
        default:
            input.truncate(at);
            break;
        }
    }
    return input;
}

void feed(const QByteArray& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.constData()),
                           static_cast<std::size_t>(input.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <seed folder> <inputs>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QList<QByteArray> seeds;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            seeds.append(file.readAll());
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "no seed files in %s\n", argv[1]);
        return 2;
    }
    for (const QByteArray& seed : seeds)
        feed(seed);
    Random random;
    const long inputs = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < inputs; ++i)
        feed(mutated(seeds, random));
    std::printf("%lld seeds and %ld changed inputs, no failure\n", static_cast<long long>(seeds.size()), inputs);
    return 0;
}
