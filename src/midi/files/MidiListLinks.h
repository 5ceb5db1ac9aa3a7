// Linking and unlinking a node of a circular doubly linked list that runs through a head node,
// for the events of a track and the tracks of a file. Prev and Next name the node's links.
#pragma once

#include <QtGlobal>

template <auto Prev, auto Next, typename Node>
void UnlinkNode(Node* node)
{
    if (!(node->*Next))
        return;
    (node->*Prev)->*Next = node->*Next;
    (node->*Next)->*Prev = node->*Prev;
    node->*Prev = nullptr;
    node->*Next = nullptr;
}

// Links an unlinked node right after a linked one.
template <auto Prev, auto Next, typename Node>
void LinkNodeAfter(Node* node, Node* after)
{
    Q_ASSERT(!(node->*Next) && after && after->*Next);
    node->*Prev = after;
    node->*Next = after->*Next;
    (after->*Next)->*Prev = node;
    after->*Next = node;
}
