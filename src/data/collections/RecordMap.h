#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace huevella {

/// Shared records by id, listed in the order their ids first came.
template <class Record>
class RecordMap {
public:
    using Entry = std::pair<int, std::shared_ptr<Record>>;

    /// Null when there is none.
    std::shared_ptr<Record> Find(int id) const {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : entries[found->second].second;
    }

    bool Contains(int id) const { return positions.contains(id); }

    /// Stores the record. One that it replaces hands on its place in the order.
    std::shared_ptr<Record> Set(int id, Record record) {
        const auto [position, isNew] = positions.try_emplace(id, entries.size());
        if (isNew) entries.emplace_back(id, nullptr);
        return entries[position->second].second = std::make_shared<Record>(std::move(record));
    }

    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<int, std::size_t> positions;
};

}  // namespace huevella
