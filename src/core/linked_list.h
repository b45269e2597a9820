// Linking and unlinking in the doubly linked lists of records (players,
// matches, reference nodes), which all have prev and next.
#pragma once

namespace zav::core {

template <class Node>
void LinkAtEnd(Node*& head, Node*& tail, Node* node) {
  node->prev = tail;
  node->next = nullptr;
  if (tail != nullptr) {
    tail->next = node;
  } else {
    head = node;
  }
  tail = node;
}

// Links node just before position, which is in the list.
template <class Node>
void LinkBefore(Node*& head, Node* position, Node* node) {
  node->prev = position->prev;
  node->next = position;
  if (position->prev != nullptr) {
    position->prev->next = node;
  } else {
    head = node;
  }
  position->prev = node;
}

template <class Node>
void Unlink(Node*& head, Node*& tail, Node* node) {
  if (node->prev != nullptr) {
    node->prev->next = node->next;
  } else {
    head = node->next;
  }
  if (node->next != nullptr) {
    node->next->prev = node->prev;
  } else {
    tail = node->prev;
  }
  node->prev = nullptr;
  node->next = nullptr;
}

template <class Node, class Free>
void FreeAll(Node*& head, Node*& tail, Free free) {
  for (Node* node = head; node != nullptr;) {
    Node* next = node->next;
    free(node);
    node = next;
  }
  head = nullptr;
  tail = nullptr;
}

}  // namespace zav::core
