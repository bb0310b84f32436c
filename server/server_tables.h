// The server's six tables, sized once from MAXIMUM-CLIENTS and kept in locked global memory for
// the whole run: the sockets with a CONNECTION-ENTRY each, the jobs, the zombies, the launches and
// the menu tokens. Beside each connection entry the server keeps what its request handlers keep in
// memory of their own (LOGIN-USER and the state of the request being read), moved with the entry.
//   ServerTables t;
//   if (!t.allocate(50)) report(t.failedTable());
//   t.addSocket(s);  t.connection(t.find(s)).CON_KIND = ConnectionKind::kClient;  t.removeSocket(k);
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "server/connection_side.h"
#include "server/installation.h"
#include "server/table_records.h"

namespace qv::server {

// A table's descriptor: its memory handle, size and address.
struct TableBlock {
  std::int32_t handle = 0;
  std::int32_t size = 0;
  std::uint8_t* address = nullptr;
};

class ServerTables {
 public:
  // Allocates the six tables in their order; false, with the table named, when one cannot be had.
  bool allocate(int maximumClients);
  void free();
  std::string_view failedTable() const { return failed_; }
  bool allocated() const { return allocated_; }
  const Capacity& capacity() const { return capacity_; }

  // SERVER-SOCKET-TABLE and CONNECTION-TABLE: places 1 to socketCount(); 1 and 2 are the listeners.
  int socketCount() const;
  void setSocketCount(int count);
  std::uint32_t& socket(int k);
  ConnectionEntry& connection(int k);
  ConnectionSide& side(int k);
  // The place of a socket among 1 to socketCount(), or 0.
  int find(std::uint32_t s) const;
  // A new last place for the socket, its entry blank; 0 when the table is full.
  int addSocket(std::uint32_t s);
  // Removes place k (3 or more): the later entries move down with their own.
  void removeSocket(int k);

  // JOB-TABLE, ZOMBIE-TABLE, LAUNCH-TABLE: each a count, then its entries from 1.
  int jobCount() const;
  JobEntry& job(int k);
  int zombieCount() const;
  std::uint8_t* zombie(int k);
  bool addZombie(const JobEntry& job);
  void removeZombie(int k);
  // A new last entry, binary zeros; nullptr when the table is full.
  JobEntry* addJob();
  void removeJob(int k);
  int launchCount() const;
  LaunchEntry& launch(int k);
  LaunchEntry* addLaunch();
  void removeLaunch(int k);

  // MENU-TOKEN-TABLE: its header and tokens 1 to T.
  MenuTokenHeader& tokenHeader();
  MenuToken& token(int k);

  // What the socket table holds, block-copied into a select set: the count and the sockets.
  const std::uint32_t* socketWords() const;

 private:
  std::int32_t& count(int table) const;

  TableBlock blocks_[6];
  Capacity capacity_{};
  std::vector<ConnectionSide> sides_;
  bool allocated_ = false;
  std::string_view failed_;
};

}  // namespace qv::server
