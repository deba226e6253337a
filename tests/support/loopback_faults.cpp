// Writing a loopback answer, and the raw faults a test can ask for instead: no answer, a
// cut or reset connection in the head or the body, a cut chunk, bytes that are no HTTP,
// a trickle.
#include "support/loopback_internal.h"

namespace zukr::test::loopback_detail {
namespace {

// Output of one answer: all at once, or as a trickle bounded in total time.
class Sender {
 public:
  // The connection and the stop signal are held by reference and must outlive the sender; the one
  // deadline covers every Send of the answer.
  Sender(Conn& c, const StopSignal& stop, Clock::time_point deadline) : c_(c), stop_(stop), deadline_(deadline) {}
  void Trickle(std::size_t piece, milliseconds interval) {
    // At least 1, because a piece_ of 0 means "send all at once" in Send.
    piece_ = std::max<std::size_t>(piece, 1);
    interval_ = interval;
  }
  bool Send(std::string_view data) {
    if (piece_ == 0) return c_.Write(data, deadline_);
    while (!data.empty()) {
      // The pause comes before every piece but the first, also across calls, since paused_
      // persists: 5 bytes in pieces of 2 go out as 2, 2 and 1 with two pauses. A pause that would
      // end past the deadline fails at once instead of being slept.
      if (paused_ && (Clock::now() + interval_ > deadline_ || stop_.SleepFor(interval_))) return false;
      std::size_t n = std::min(piece_, data.size());
      if (!c_.Write(data.substr(0, n), deadline_)) return false;
      data.remove_prefix(n);
      paused_ = true;
    }
    return true;
  }

 private:
  Conn& c_;
  const StopSignal& stop_;
  Clock::time_point deadline_;
  std::size_t piece_ = 0;
  milliseconds interval_{0};
  bool paused_ = false;  // a piece went out, so the next one waits
};

// Hands the body [0, limit) out in pieces of at most piece bytes.
template <class Fn>
bool ForEachBodyPiece(const Response& r, std::uint64_t limit, std::size_t piece, Fn&& fn) {
  // A piece of 0 would never advance the offset below.
  piece = std::max<std::size_t>(piece, 1);
  if (!r.producer.fill) {
    std::string_view body(r.body);
    body = body.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(limit, body.size())));
    for (std::size_t off = 0; off < body.size(); off += piece)
      if (!fn(body.substr(off, piece))) return false;
    return true;
  }
  // No larger than the limit, so a small body needs only a small buffer, and at least one byte
  // even when the limit is 0.
  std::vector<char> buf(std::min<std::uint64_t>(piece, std::max<std::uint64_t>(limit, 1)));
  for (std::uint64_t off = 0; off < limit;) {
    std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), limit - off));
    r.producer.fill(off, buf.data(), n);
    if (!fn(std::string_view(buf.data(), n))) return false;
    off += n;
  }
  return true;
}

}  // namespace

// Sends one answer (or its fault); true when the connection stays open.
bool WriteAnswer(Conn& c, const StopSignal& stop, const ServerOptions& options, bool clientWantsClose, bool headRequest,
                 Response r) {
  milliseconds hold = std::max(options.maxHold, milliseconds(0));
  if (r.delay.count() > 0 && stop.SleepFor(std::min(r.delay, hold))) return false;
  // The clock starts after the delay, which is itself capped at hold, so delay and writing
  // together can take up to twice hold.
  auto deadline = Clock::now() + hold;
  switch (r.fault) {
    case Fault::NoAnswer: {
      char buf[4096];
      // Swallows whatever the client still sends until it closes, the deadline passes or the
      // server stops.
      while (c.Read(buf, sizeof buf, deadline) > 0) {
      }
      c.Close();
      return false;
    }
    case Fault::CloseBeforeAnswer:
      c.Close();
      return false;
    case Fault::ResetBeforeAnswer:
      c.Reset();
      return false;
    case Fault::NotHttp:
      c.Write(r.rawReply.empty() ? std::string(kDefaultGarbage) : r.rawReply, deadline);
      c.Finish();
      return false;
    default:
      break;
  }

  const bool bodyFault = r.fault == Fault::CloseInBody || r.fault == Fault::ResetInBody || r.fault == Fault::CutChunk;
  // A cut must leave at least one byte unsent, so an empty body is replaced by 64 pattern bytes;
  // clearing the producer makes the size and the sending below use r.body.
  if (bodyFault && (r.producer.fill ? r.producer.size == 0 : r.body.empty())) {
    r.producer = {};
    r.body = PatternBytes(64);
  }
  const std::uint64_t size = r.producer.fill ? r.producer.size : r.body.size();
  const bool bodyAllowed = !(r.status / 100 == 1 || r.status == 204 || r.status == 304);
  // CutChunk forces chunked coding, while the other two body faults turn it off and are cut within
  // a plain body.
  const bool chunked = r.fault == Fault::CutChunk || (r.chunked && !bodyFault);
  // If the test set either framing header itself, neither is added here.
  const bool framedByTest = HeadersHave(r.headers, "Content-Length") || HeadersHave(r.headers, "Transfer-Encoding");
  bool close = r.close || !options.keepAlive || clientWantsClose;
  if (!framedByTest && bodyAllowed) {
    if (chunked)
      r.headers.emplace_back("Transfer-Encoding", "chunked");
    else if (r.addContentLength)
      r.headers.emplace_back("Content-Length", std::to_string(size));
    else
      close = true;  // the body ends where the connection does
  }
  if (close && !HeadersHave(r.headers, "Connection")) r.headers.emplace_back("Connection", "close");
  const std::string head = StatusHead(r.status, r.reason, r.headers);

  Sender out(c, stop, deadline);
  if (r.fault == Fault::Trickle) out.Trickle(r.tricklePieceBytes, r.trickleInterval);

  if (r.fault == Fault::CloseInHead || r.fault == Fault::ResetInHead) {
    // At most all but the last byte, so the blank line that ends the head is never complete,
    // however large cutAfter is.
    out.Send(std::string_view(head).substr(0, std::min(r.cutAfter, head.size() - 1)));
    r.fault == Fault::CloseInHead ? c.Close() : c.Reset();
    return false;
  }
  if (!out.Send(head)) return false;
  if (bodyFault) {
    // Size is at least 1 here, so the subtraction cannot wrap: a 64-byte body with cutAfter 100
    // sends 63 bytes.
    const std::uint64_t cut = std::min<std::uint64_t>(r.cutAfter, size - 1);
    // The chunk announces the whole body, 64 bytes as "40", and then breaks off inside it.
    if (r.fault == Fault::CutChunk && !out.Send(ChunkHeader(size))) return false;
    ForEachBodyPiece(r, cut, kIoBuffer, [&](std::string_view p) { return out.Send(p); });
    r.fault == Fault::ResetInBody ? c.Reset() : c.Close();
    return false;
  }
  // A HEAD request still gets the framing headers chosen above, but no body bytes.
  if (bodyAllowed && !headRequest) {
    // Each piece becomes one chunk: 10 bytes with chunkBytes 4 give chunks of 4, 4 and 2. No piece
    // is empty, which matters because a zero-size chunk would end the body early.
    bool sent = ForEachBodyPiece(r, size, chunked ? r.chunkBytes : kIoBuffer, [&](std::string_view p) {
      return chunked ? out.Send(ChunkHeader(p.size()) + std::string(p) + "\r\n") : out.Send(p);
    });
    if (!sent || (chunked && !out.Send("0\r\n\r\n"))) return false;
  }
  if (close) {
    c.Finish();
    return false;
  }
  return true;
}

}  // namespace zukr::test::loopback_detail
