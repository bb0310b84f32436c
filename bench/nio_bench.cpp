// Loopback throughput of the socket layer: records of 1 KB and of 512 KB sent with QV_NIO code 5
// and received with code 6 by a second thread, against plain send and recv of the same bytes on a
// connection of their own, in the same run. Each workload runs five times; the median is printed
// as records per second and MB/s with its ratio to the plain throughput.
#include <winsock2.h>
// The headers below need the types of winsock2.h.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "bench/bench_timing.h"
#include "bench/bench_watchdog.h"
#include "common/fixed_text.h"
#include "runtime/entries.h"
#include "runtime/records/connection_record.h"

namespace {

constexpr int kRuns = 5;
// Small records go at a fraction of the rate of large ones: each size gets a run of about a second.
constexpr std::int64_t kSmallBytesPerRun = 4 << 20;
constexpr std::int64_t kLargeBytesPerRun = 256 << 20;

double medianSeconds(const std::function<void()>& work) { return qv::bench::medianSeconds(kRuns, work); }

NioConnectionRecord newRecord() {
  NioConnectionRecord r;
  std::memset(&r, 0, sizeof r);
  std::memset(r.NIO_HOST, ' ', sizeof r.NIO_HOST);
  std::memset(r.NIO_ADDRESS, ' ', sizeof r.NIO_ADDRESS);
  r.NIO_WINSOCK_STATE = 'S';
  r.NIO_RECEIVE_BUFFER = qv::kNoFrameBuffer;
  r.NIO_SEND_BUFFER = qv::kNoFrameBuffer;
  return r;
}

void nio(NioConnectionRecord& r, std::int16_t code, void* data = nullptr) {
  r.NIO_FUNCTION = code;
  QV_NIO(&r, data);
}

// One connected pair on loopback made through QV_NIO: the sending and the receiving record.
struct Pair {
  NioConnectionRecord sender = newRecord(), receiver = newRecord();
  Pair() {
    NioConnectionRecord listener = newRecord();
    nio(listener, 2);
    sockaddr_in a{};
    int length = sizeof a;
    getsockname(listener.NIO_SOCKET, reinterpret_cast<sockaddr*>(&a), &length);
    qv::setText(sender.NIO_HOST, "127.0.0.1");
    sender.NIO_PORT = ntohs(a.sin_port);
    nio(sender, 4);
    receiver = listener;
    nio(receiver, 3);
    nio(listener, 7);
  }
};

// Sends `count` records of `size` bytes and waits until the receiver has read them all.
double nioRun(Pair& p, std::vector<char>& out, std::vector<char>& in, int count) {
  const std::int64_t total = static_cast<std::int64_t>(out.size()) * count;
  return medianSeconds([&] {
    std::thread reader([&] {
      for (std::int64_t got = 0; got < total;) {
        p.receiver.NIO_LENGTH = static_cast<std::int32_t>(std::min<std::int64_t>(in.size(), total - got));
        nio(p.receiver, 6, in.data());
        if (p.receiver.NIO_RETURN_CODE != 0) return;
        got += p.receiver.NIO_LENGTH;
      }
    });
    for (int i = 0; i < count; ++i) {
      p.sender.NIO_LENGTH = static_cast<std::int32_t>(out.size());
      nio(p.sender, 5, out.data());
    }
    reader.join();
  });
}

double plainRun(Pair& p, std::vector<char>& out, std::vector<char>& in, int count) {
  const std::int64_t total = static_cast<std::int64_t>(out.size()) * count;
  const SOCKET sender = p.sender.NIO_SOCKET, receiver = p.receiver.NIO_SOCKET;
  return medianSeconds([&] {
    std::thread reader([&] {
      for (std::int64_t got = 0; got < total;) {
        const int n = recv(receiver, in.data(), static_cast<int>(std::min<std::int64_t>(in.size(), total - got)), 0);
        if (n <= 0) return;
        got += n;
      }
    });
    for (int i = 0; i < count; ++i) {
      for (int sent = 0; sent < static_cast<int>(out.size());) {
        const int n = send(sender, out.data() + sent, static_cast<int>(out.size()) - sent, 0);
        if (n <= 0) break;
        sent += n;
      }
    }
    reader.join();
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  NioConnectionRecord start = newRecord();
  start.NIO_WINSOCK_STATE = ' ';
  nio(start, 90);
  Pair viaNio, plain;
  for (const int size : {1024, 512 * 1024}) {
    const std::int64_t bytes = size < 65536 ? kSmallBytesPerRun : kLargeBytesPerRun;
    const int count = static_cast<int>(bytes / size);
    std::vector<char> out(size, 'r'), in(size);
    const double basis = plainRun(plain, out, in, count);
    const double took = nioRun(viaNio, out, in, count);
    const double mb = static_cast<double>(bytes) / (1 << 20);
    std::printf("%6d-byte records: plain send/recv %9.0f records/s %7.1f MB/s; QV_NIO 5/6 %9.0f records/s %7.1f MB/s"
                " (%.2f x plain throughput)\n",
                size, count / basis, mb / basis, count / took, mb / took, basis / took);
  }
  nio(viaNio.sender, 8);
  nio(viaNio.receiver, 8);
  nio(plain.sender, 8);
  nio(plain.receiver, 8);
  return watchdog.report();
}
