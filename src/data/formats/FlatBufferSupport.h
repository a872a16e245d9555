#pragma once

#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "engine/core/Bytes.h"

namespace huevella {

/// Room enough for a large catalogue without growing.
constexpr std::size_t FLAT_BUILDER_CAPACITY = 2'097'150;

/// The root table, or null unless every offset in the buffer can be followed safely.
template <class Root>
const Root* VerifiedRoot(ByteView bytes, const char* identifier = nullptr) {
    constexpr std::size_t SMALLEST_BUFFER = 12;
    if (bytes.size() < SMALLEST_BUFFER || bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE) {
        return nullptr;
    }
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    if (!verifier.VerifyBuffer<Root>(identifier)) return nullptr;
    return flatbuffers::GetRoot<Root>(bytes.data());
}

/// Any number of offsets may lead to the same text, vector or table, so a small buffer can unfold
/// into more than memory holds. A reader copies them out through this, and gives up when it is
/// overdrawn.
class CopyAllowance {
public:
    explicit CopyAllowance(ByteView buffer) : bytesLeft(std::ssize(buffer) + SHARED_BYTES) {}

    bool IsOverdrawn() const { return bytesLeft < 0; }

    /// Counts the vector or text, and tells whether it may be copied.
    template <class Item>
    bool Admits(const flatbuffers::Vector<Item>& items) {
        bytesLeft -= std::ptrdiff_t(items.size() * sizeof(std::remove_pointer_t<Item>));
        return !IsOverdrawn();
    }

    /// Counts a record of this type for each of the tables, and tells whether they may be made.
    template <class Record, class Item>
    bool AdmitsRecordsOf(const flatbuffers::Vector<Item>& tables) {
        bytesLeft -= std::ptrdiff_t(tables.size() * sizeof(Record));
        return !IsOverdrawn();
    }

    /// Empty when it may not be copied.
    std::string Copy(const flatbuffers::String& text) { return Admits(text) ? text.str() : ""; }

private:
    /// For a writer that stores equal texts once.
    static constexpr std::ptrdiff_t SHARED_BYTES = 16 << 20;

    std::ptrdiff_t bytesLeft;
};

template <class Root>
Bytes FinishedBytes(flatbuffers::FlatBufferBuilder& builder, flatbuffers::Offset<Root> root,
                    const char* identifier = nullptr) {
    builder.Finish(root, identifier);
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

/// What `write` builds from each of the records, in their order.
template <class Records, class Write>
auto WriteEach(flatbuffers::FlatBufferBuilder& builder, const Records& records, Write write) {
    std::vector<decltype(write(builder, *records.begin()))> tables;
    tables.reserve(records.size());
    for (const auto& record : records) tables.push_back(write(builder, record));
    return tables;
}

/// What `read` makes of each of the tables. A vector that was left out reads as an empty one.
template <class Table, class Read>
auto ReadEach(const flatbuffers::Vector<flatbuffers::Offset<Table>>* tables, Read read) {
    std::vector<decltype(read(*tables->Get(0)))> records;
    if (!tables) return records;
    records.reserve(tables->size());
    for (const Table* table : *tables) records.push_back(read(*table));
    return records;
}

}  // namespace huevella
