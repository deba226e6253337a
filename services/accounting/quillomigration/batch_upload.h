// The migration uploads over the framework's batch engine: what the upload classes share
// beyond it (their log names and the largest batch they accept).
#pragma once

#include <memory>

#include "framework/json/batch_engine.h"

namespace zukr {
namespace quillomigration {

// One upload: its record kind, its log name and its request command.
struct UploadKind {
  const RecordLayout& layout;
  const char* logName;
  std::unique_ptr<JsonCommand> (*newCommand)(const BatchRecords& batch);
};

// The largest number of records that a batch can hold on every platform the library ran on.
constexpr unsigned int kMaxBatchRecords = 1073741823u;

}  // namespace quillomigration
}  // namespace zukr
