#pragma once

#include <span>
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
