// The one sort behind every ordering of a doubly linked list (players by
// name, reference lists by name, pool or ranking). A selection sort that
// moves only the chosen element and takes the first of equal elements, so
// equal elements keep their order: sorting by ranking and then by pool
// leaves each pool ranked.
#pragma once
#include "core/linked_list.h"

namespace zav::core {

// Node has prev and next; before(a, b) says a must come before b.
template <class Node, class Before>
void StableSelectionSort(Node*& head, Node*& tail, Before before) {
  Node* current = head;
  while (current != nullptr) {
    Node* best = current;
    for (Node* candidate = current->next; candidate != nullptr; candidate = candidate->next) {
      if (before(*candidate, *best)) best = candidate;
    }
    if (best == current) {
      current = current->next;
      continue;
    }
    Unlink(head, tail, best);
    LinkBefore(head, current, best);
  }
}

}  // namespace zav::core
