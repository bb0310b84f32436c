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

#include "bench/bench_watchdog.h"
#include "bench/nio_bench_support.h"

namespace {

using qv::bench::medianSeconds;
using qv::NioLink;

// Small records go at a fraction of the rate of large ones: each size gets a run of about a second.
constexpr std::int64_t kSmallBytesPerRun = 4 << 20;
constexpr std::int64_t kLargeBytesPerRun = 256 << 20;

// One connected pair on loopback made through QV_NIO: the sending and the receiving record.
struct Pair {
  NioLink sender{'S'}, receiver{'S'};
  Pair() {
    NioLink listener('S');
    listener.listen(0);
    sockaddr_in a{};
    int length = sizeof a;
    getsockname(listener.record().NIO_SOCKET, reinterpret_cast<sockaddr*>(&a), &length);
    sender.connect("127.0.0.1", ntohs(a.sin_port));
    receiver = listener.accept();
    listener.close();
  }
};

// Sends `count` records of `size` bytes and waits until the receiver has read them all.
double nioRun(Pair& p, std::vector<char>& out, std::vector<char>& in, int count) {
  const std::int64_t total = static_cast<std::int64_t>(out.size()) * count;
  return medianSeconds([&] {
    std::thread reader([&] {
      for (std::int64_t got = 0; got < total;) {
        const std::int32_t n =
            p.receiver.receive(in.data(), static_cast<std::int32_t>(std::min<std::int64_t>(in.size(), total - got)));
        if (n < 0) return;
        got += n;
      }
    });
    for (int i = 0; i < count; ++i) {
      p.sender.send(out.data(), static_cast<std::int32_t>(out.size()));
    }
    reader.join();
  });
}

double plainRun(Pair& p, std::vector<char>& out, std::vector<char>& in, int count) {
  const std::int64_t total = static_cast<std::int64_t>(out.size()) * count;
  const SOCKET sender = p.sender.record().NIO_SOCKET, receiver = p.receiver.record().NIO_SOCKET;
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
  qv::bench::startSockets();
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
  viaNio.sender.end();
  viaNio.receiver.end();
  plain.sender.end();
  plain.receiver.end();
  return watchdog.report();
}
