// The one sort behind every ordering of a doubly linked list (players by
// name, reference lists by name, pool or ranking). A bottom-up merge sort
// of the links themselves: O(n log n), no buffer and no recursion, and
// stable, since a merge takes from the left run unless the right element
// comes strictly before; so sorting by ranking and then by pool leaves each
// pool ranked.
#pragma once
#include "core/linked_list.h"

namespace zav::core {

// Node has prev and next; before(a, b) says a must come before b.
template <class Node, class Before>
void StableSort(Node*& head, Node*& tail, Before before) {
  if (head == nullptr) return;
  for (unsigned long run = 1;; run *= 2) {
    Node* left = head;
    head = nullptr;
    tail = nullptr;
    unsigned long merges = 0;
    while (left != nullptr) {
      ++merges;
      // The right run starts `run` nodes after the left one.
      Node* right = left;
      unsigned long leftSize = 0;
      while (leftSize < run && right != nullptr) {
        ++leftSize;
        right = right->next;
      }
      unsigned long rightSize = run;
      while (leftSize > 0 || (rightSize > 0 && right != nullptr)) {
        Node* taken;
        if (leftSize == 0) {
          taken = right;
          right = right->next;
          --rightSize;
        } else if (rightSize == 0 || right == nullptr || !before(*right, *left)) {
          taken = left;
          left = left->next;
          --leftSize;
        } else {
          taken = right;
          right = right->next;
          --rightSize;
        }
        // Both runs have moved past it already, so its links are free.
        LinkAtEnd(head, tail, taken);
      }
      left = right;
    }
    if (merges <= 1) return;
  }
}

}  // namespace zav::core
