// Sorting a table of 10,000 devices by name (pinyin) and by address (IPv4), the way a header
// click sorts every record table.
#include "common/model_ex.h"
#include "common/pinyin_manager.h"

#include "bench_site.h"

namespace {

// One table record: column 0 shows name and column 1 shows ip.
struct Row
{
    QString name;
    QString ip;
};

// Rows are read from a vector held outside the model. Each exchange that ModelEx reports through
// changePos is applied to that vector, so data() returns the rows in their new order.
class RowModel : public ModelEx
{
public:
    explicit RowModel(QVector<Row>* rows)
        : ModelEx(nullptr, nullptr)
        , m_rows(rows)
    {
        m_headerTexts << QStringLiteral("Name") << QStringLiteral("IP Address");
        // Column 1 goes to SetIpColumn, which is the path BM_SortByIpv4 measures; column 0 stays
        // plain text.
        SetIpColumn(1);
        // changePos(a, b) swaps rows a and b of the vector that data() reads. Without this, the
        // sort's exchanges would never reach the rows.
        connect(this, &ModelEx::changePos, this, [this](int a, int b) { std::swap((*m_rows)[a], (*m_rows)[b]); });
    }

    int rowCount(const QModelIndex& = {}) const override { return m_rows->size(); }
    int columnCount(const QModelIndex& = {}) const override { return 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.isValid())
            return index.column() == 0 ? m_rows->at(index.row()).name : m_rows->at(index.row()).ip;
        // Other roles and invalid indexes fall through to ModelEx.
        return ModelEx::data(index, role);
    }

private:
    // The rows must outlive the model. In sortColumn, rows is declared before model, so it is
    // destroyed after the model.
    QVector<Row>* m_rows; // not owned
};

QVector<Row> deviceRows(int count)
{
    const QStringList words = {QStringLiteral("Camera"), QStringLiteral("北京"), QStringLiteral("Gate"),
                               QStringLiteral("仓库"), QStringLiteral("lobby"), QStringLiteral("停车场"),
                               QStringLiteral("NVR"), QStringLiteral("走廊")};
    QVector<Row> rows;
    rows.reserve(count);
    quint32 seed = 2024;
    // The fixed seed gives the same rows on every run and in both benchmarks.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < count; ++i) {
        const quint32 r = next();
        rows.append({words.at(r % words.size()) + QStringLiteral(" %1").arg(next() % 100000),
                     QStringLiteral("%1.%2.%3.%4").arg(r >> 24).arg((r >> 16) & 255).arg((r >> 8) & 255).arg(r & 255)});
    }
    return rows;
}

void sortColumn(benchmark::State& state, int column)
{
    // The singleton is built before the timed loop, so its setup is not counted in any sort.
    PinyinManager::GetInstance();
    const QVector<Row> original = deviceRows(static_cast<int>(state.range(0)));
    QVector<Row> rows;
    RowModel model(&rows);
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is made with timing paused and restores the unsorted order. Each iteration then
        // sorts the same shuffle instead of an already sorted table.
        rows = original;
        state.ResumeTiming();
        model.sort(column, Qt::AscendingOrder);
    }
    state.SetItemsProcessed(state.iterations() * original.size());
}

void BM_SortByText(benchmark::State& state)
{
    sortColumn(state, 0);
}
BENCHMARK(BM_SortByText)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SortByIpv4(benchmark::State& state)
{
    sortColumn(state, 1);
}
BENCHMARK(BM_SortByIpv4)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksOnFixtureSite(argc, argv);
}
