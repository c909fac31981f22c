#pragma once
// Working space of one accelerated nearest-hit search. Each tracer owns one;
// the buffers keep their size between searches, so a search allocates
// nothing once the largest candidate set and deepest nesting have been seen.
#include <cstdint>
#include <vector>

// One list being walked: its record in the search index, and either the
// range of its sorted candidates in the candidate buffer or (for a list walked
// plainly) its positions up to end.
struct search_frame {
  uint32_t list;
  uint32_t begin;
  uint32_t cursor;
  uint32_t end;
  uint32_t current;   // position in the list of the member being handled
  bool every_member;  // cursor and end are list positions, not buffer indices
  // A short list with lanes, for a ray a bundle covers: bit p clear where
  // member p cannot report a hit.
  uint32_t met = 0xFFFFFFFFu;
};

// A short list the walk of a scene of short lists has entered and will come
// back to: where its members start in the index, the positions still to be
// tested (bit p for member p), and the member being handled (a group whose
// list is being walked).
struct short_list_frame {
  uint32_t first_member;
  uint32_t pending;
  uint32_t length;
  uint32_t current;
};

struct search_scratch {
  std::vector<uint32_t> candidates;  // list positions, per open frame
  std::vector<uint32_t> node_stack;  // hierarchy nodes still to visit
  std::vector<uint32_t> found;       // candidates of one list as the hierarchy gives them
  std::vector<search_frame> frames;
  std::vector<short_list_frame> waiting;  // the plain walk's enclosing lists
  // For the benchmarks: intersect routine calls the accelerated searches
  // made, and the tests they counted (which the plain walk would have made).
  int64_t executed_tests = 0;
  int64_t counted_tests = 0;
};
