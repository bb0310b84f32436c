// QV_XFER of a 16 MB file over loopback from a fake job, plain and encrypted, against the same bytes
// read from the same file, through plain send and recv and written with plain WriteFile into a
// file of the cache folder (runs that take turns with the fetches, the median of their ratios), and
// against CryptEncrypt of the same bytes alone, in the same run; plain send and recv alone and the
// framed records without the files; the time a first use takes to make the key pair. Medians of
// five runs, in MB/s, with the ratio to each baseline.
#include "bench/nio_bench_support.h"
// The headers below need the types of winsock2.h and windows.h.
#include <shlobj.h>
#include <wincrypt.h>

#include <cstdio>
#include <string>
#include <thread>

#include "bench/bench_watchdog.h"
#include "runtime/entries.h"
#include "runtime/records/session_kinds.h"
#include "tests/runtime/net/fake_job.h"

namespace {

using qv::bench::medianSeconds;

constexpr std::size_t kFileSize = 16 << 20;
constexpr double kMegabytes = static_cast<double>(kFileSize) / (1 << 20);

std::string tempFile(const char* name) {
  char temp[MAX_PATH];
  GetTempPathA(sizeof temp, temp);
  return std::string(temp) + name;
}

std::string cachedCopy(const char* name) {
  char path[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, 0, path);
  return std::string(path) + "\\Temp_GUI_Quorvel_Cache\\" + name;
}

void writeFile(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(h);
}

// The plain baseline: the file's bytes from one socket to the other, read by a second thread.
double plainSendRecv(const std::string& bytes) {
  qv::test::PlainListener pair;
  SOCKET client = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(pair.port);
  connect(client, reinterpret_cast<sockaddr*>(&a), sizeof a);
  SOCKET accepted = accept(pair.s, nullptr, nullptr);
  std::vector<char> in(qv::kFileBlockSize);
  const double took = medianSeconds([&] {
    std::thread reader([&] {
      for (std::size_t got = 0; got < bytes.size();) {
        const int n = recv(client, in.data(), static_cast<int>(in.size()), 0);
        if (n <= 0) return;
        got += static_cast<std::size_t>(n);
      }
    });
    qv::test::sendBytes(accepted, bytes);
    reader.join();
  });
  closesocket(accepted);
  closesocket(client);
  return took;
}

// The floor of a plain fetch: its work without its records. The sender reads the served file block
// by block, as the job does, and sends each with send; a second thread takes each block with recv
// and writes it with WriteFile into a new file of the folder.
class FetchFloor {
 public:
  explicit FetchFloor(std::string folder) : folder_(std::move(folder)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(pair_.port);
    connect(client_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    accepted_ = accept(pair_.s, nullptr, nullptr);
  }
  ~FetchFloor() {
    for (int i = 0; i < runs_; ++i) DeleteFileA(written(i).c_str());
    closesocket(accepted_);
    closesocket(client_);
  }
  // One run over the served file of `size` bytes: its seconds.
  double once(const std::string& served, std::size_t size) {
    const std::string path = written(runs_++);
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    std::thread reader([&] {
      HANDLE file =
          CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      for (std::size_t got = 0; got < size;) {
        std::size_t block = 0;
        const std::size_t wanted = std::min(in_.size(), size - got);
        while (block < wanted) {
          const int n = recv(client_, in_.data() + block, static_cast<int>(wanted - block), 0);
          if (n <= 0) return;
          block += static_cast<std::size_t>(n);
        }
        got += block;
        DWORD done = 0;
        WriteFile(file, in_.data(), static_cast<DWORD>(block), &done, nullptr);
      }
      CloseHandle(file);
    });
    HANDLE source =
        CreateFileA(served.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD n = 0;
    while (ReadFile(source, out_.data(), static_cast<DWORD>(out_.size()), &n, nullptr) && n > 0)
      qv::test::sendBytes(accepted_, std::string_view(out_.data(), n));
    CloseHandle(source);
    reader.join();
    QueryPerformanceCounter(&to);
    return qv::bench::secondsBetween(from, to);
  }

 private:
  std::string written(int run) const { return folder_ + "qv_xfer_floor_" + std::to_string(run) + ".dat"; }
  qv::test::PlainListener pair_;
  SOCKET client_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  SOCKET accepted_ = INVALID_SOCKET;
  std::string folder_;
  std::vector<char> in_ = std::vector<char>(qv::kFileBlockSize), out_ = std::vector<char>(qv::kFileBlockSize);
  int runs_ = 0;
};

// The encryption baseline: the same bytes in blocks of a fetch, each with an IV of its own.
double encryptAlone(const std::string& bytes, HCRYPTKEY key) {
  std::vector<BYTE> block(qv::kFileBlockSize + 64);
  return medianSeconds([&] {
    std::uint64_t iv = 1;
    for (std::size_t at = 0; at < bytes.size(); at += qv::kFileBlockSize) {
      const DWORD n = static_cast<DWORD>(std::min<std::size_t>(qv::kFileBlockSize, bytes.size() - at));
      std::memcpy(block.data(), bytes.data() + at, n);
      CryptSetKeyParam(key, KP_IV, reinterpret_cast<const BYTE*>(&iv), 0);
      ++iv;
      DWORD length = n;
      CryptEncrypt(key, 0, TRUE, 0, block.data(), &length, static_cast<DWORD>(block.size()));
    }
  });
}

// What a first use costs: a 1024-bit key-exchange pair made in a container of its own, removed after.
double keyPairGeneration() {
  const char* container = "QV_BENCH_KEY_PAIR";
  return medianSeconds([&] {
    HCRYPTPROV provider = 0;
    HCRYPTKEY pair = 0;
    CryptAcquireContextA(&provider, container, MS_ENHANCED_PROV_A, PROV_RSA_FULL, CRYPT_NEWKEYSET);
    CryptGenKey(provider, AT_KEYEXCHANGE, 1024 << 16, &pair);
    CryptDestroyKey(pair);
    CryptReleaseContext(provider, 0);
    CryptAcquireContextA(&provider, container, MS_ENHANCED_PROV_A, PROV_RSA_FULL, CRYPT_DELETEKEYSET);
  });
}

// The framed records alone: the file's bytes as "FD" frames from the job's socket, taken with
// code 900 into the fetch's area, without the files at either end.
double framedAlone(qv::NioLink& link, SOCKET job, const std::string& bytes) {
  std::string frame(10 + qv::kFileBlockSize, '\0');
  std::memcpy(frame.data() + 8, qv::kind::kFileBlock, qv::kKindLength);
  std::vector<char> area(524290);
  const std::size_t blocks = (bytes.size() + qv::kFileBlockSize - 1) / qv::kFileBlockSize;
  return medianSeconds([&] {
    std::thread sender([&] {
      for (std::size_t at = 0; at < bytes.size(); at += qv::kFileBlockSize) {
        const std::size_t n = std::min<std::size_t>(qv::kFileBlockSize, bytes.size() - at);
        frame.resize(10 + n);
        qv::putBig32(frame.data(), static_cast<std::uint32_t>(frame.size()));
        qv::putBig32(frame.data() + 4, static_cast<std::uint32_t>(frame.size() - 8));
        std::memcpy(frame.data() + 10, bytes.data() + at, n);
        qv::test::sendBytes(job, frame);
      }
    });
    for (std::size_t i = 0; i < blocks; ++i) {
      link.receiveRecord(area.data(), static_cast<std::int32_t>(area.size()));
    }
    sender.join();
  });
}

}  // namespace

int main() {
  qv::bench::Watchdog watchdog;
  qv::bench::startSockets();

  std::string bytes(kFileSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 2654435761u) >> 24);
  // Each run fetches a file of its own name that is not in the cache yet: writing over a copy that
  // was just removed costs the file system more than the fetch. The plain fetches take turns with
  // runs of their floor, so that a change in the machine's load meets both alike.
  constexpr int kPlainRounds = 7;
  constexpr int kFiles = kPlainRounds + qv::bench::kRuns;
  std::vector<std::string> served, cached;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = "qv_xfer_bench_" + std::to_string(i) + ".dat";
    served.push_back(tempFile(name.c_str()));
    cached.push_back(cachedCopy(name.c_str()));
    writeFile(served.back(), bytes);
    DeleteFileA(cached.back().c_str());
  }

  // The session link: the client's record (code 200) and the fake job's plain socket.
  qv::test::PlainListener listener;
  qv::NioLink link('S');
  link.connect("127.0.0.1", listener.port, qv::NioCode::ConnectFramed);
  const SOCKET job = accept(listener.s, nullptr, nullptr);
  // The job sends each record at once, as a session's job does; a last short record held back for
  // the acknowledgement of the blocks before it would cost every fetch the peer's delayed ACK.
  const BOOL noDelay = TRUE;
  setsockopt(job, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay), sizeof noDelay);
  const std::uint32_t address = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&link.record()));
  bool whole = true;
  int next = 0;
  const auto fetchOnce = [&](qv::test::PeerCipher* cipher) {
    const std::string& file = served[next++ % kFiles];
    qv::test::FakeJob fake(job, cipher);
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    std::thread answering([&] { fake.serve(); });
    char fileName[1024] = {};
    std::memcpy(fileName, file.data(), file.size());
    whole = QV_XFER(&address, fileName) == 0 && whole;
    answering.join();
    QueryPerformanceCounter(&to);
    return qv::bench::secondsBetween(from, to);
  };
  const auto fetchRun = [&](qv::test::PeerCipher* cipher) {
    return medianSeconds([&] { fetchOnce(cipher); });
  };

  const double raw = plainSendRecv(bytes);
  const double framed = framedAlone(link, job, bytes);
  std::vector<double> floors, plains, ratios;
  {
    FetchFloor floorLink(cachedCopy(""));
    for (int round = 0; round < kPlainRounds; ++round) {
      floors.push_back(floorLink.once(served[round], bytes.size()));
      plains.push_back(fetchOnce(nullptr));
      ratios.push_back(floors.back() / plains.back());
    }
  }
  const double floor = qv::bench::median(floors), plain = qv::bench::median(plains);

  // The link encrypted: a session key made for this user's own public key, kept with code 988.
  auto buffer = std::make_unique<CryptBuffer>();
  CryptControlRecord client{}, peer{};
  buffer->CRYPT_LENGTH = 250;
  qv::crypt(client, *buffer, qv::CryptCode::ExportKeyPair);
  qv::crypt(client, *buffer, qv::CryptCode::ImportPeerKey);
  buffer->CRYPT_LENGTH = 500;
  qv::crypt(client, *buffer, qv::CryptCode::MakeSessionKey);
  qv::crypt(peer, *buffer, qv::CryptCode::ImportSessionKey);
  if (client.CRYPT_STATUS != 0 || peer.CRYPT_STATUS != 0) {
    std::printf("no session key: status %d / %d\n", client.CRYPT_STATUS, peer.CRYPT_STATUS);
    return 1;
  }
  qv::test::PeerCipher jobCipher(peer.CRYPT_SESSION_KEY, peer.CRYPT_IV_BASE);
  link.encrypt(client);
  const double encrypted = fetchRun(&jobCipher);
  HCRYPTKEY alone = 0;
  CryptDuplicateKey(static_cast<HCRYPTKEY>(peer.CRYPT_SESSION_KEY), nullptr, 0, &alone);
  const double encryption = encryptAlone(bytes, alone);
  CryptDestroyKey(alone);
  const double generation = keyPairGeneration();

  std::printf(
      "16 MB: ReadFile, plain send/recv and WriteFile into the cache folder %7.1f MB/s; QV_XFER plain %7.1f "
      "MB/s (%.2f x that, goal 0.8)\n",
      kMegabytes / floor, kMegabytes / plain, qv::bench::median(ratios));
  std::printf("16 MB: plain send/recv alone %7.1f MB/s (QV_XFER plain %.2f x)\n", kMegabytes / raw,
              raw / plain);
  std::printf(
      "16 MB: the same bytes as FD frames through code 900 alone %7.1f MB/s (%.2f x plain send/recv)\n",
      kMegabytes / framed, raw / framed);
  std::printf(
      "16 MB: CryptEncrypt alone %7.1f MB/s; QV_XFER encrypted %7.1f MB/s (%.2f x CryptEncrypt alone, goal "
      "0.7)\n",
      kMegabytes / encryption, kMegabytes / encrypted, encryption / encrypted);
  std::printf("first use: 1024-bit key pair made in %.1f ms\n", generation * 1000);
  std::printf(whole ? "every fetch arrived whole\n" : "a fetch failed\n");

  link.end();
  closesocket(job);
  for (int i = 0; i < kFiles; ++i) {
    DeleteFileA(served[i].c_str());
    DeleteFileA(cached[i].c_str());
  }
  return whole ? watchdog.report() : 1;
}
